#include "typed_figure.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace calc::detail {
namespace {

constexpr int maxDigits = 19; // every 19-digit integer fits 64 bits
} // namespace

bool TypedFigure::read(std::string_view text, TypedFigure& figure) noexcept {
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) {
        ++p;
    }
    // Reads at most `most` digits into `value`, and gives how many it read. Looking at one digit
    // more than a figure may have is enough to refuse a long text without reading it all.
    std::uint64_t value = 0;
    const auto readDigits = [&p, end, &value](std::ptrdiff_t most) {
        const char* const start = p;
        const char* const stop = end - p > most ? p + most : end;
        for (; p != stop; ++p) {
            const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (digit > 9) {
                break;
            }
            value = value * 10 + digit;
        }
        return p - start;
    };
    const std::ptrdiff_t whole = readDigits(maxDigits + 1);
    std::ptrdiff_t decimals = 0;
    if (p != end && *p == '.') {
        ++p;
        decimals = readDigits(maxDigits + 1 - whole);
    }
    if (whole + decimals == 0 || whole + decimals > maxDigits) {
        return false;
    }
    if (p != end) {
        const char next = *p;
        if (next == ' ' || next == '\t' || next == '\n' || next == 'E' || next == 'e' ||
            next == 'D' || next == 'd') {
            return false;
        }
    }
    figure.digits = value;
    figure.decimals = static_cast<int>(decimals);
    figure.negative = negative;
    return true;
}

} // namespace calc::detail
