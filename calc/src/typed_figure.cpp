#include "typed_figure.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace calc::detail {
namespace {

constexpr int maxDigits = 19; // every 19-digit integer fits 64 bits
constexpr int maxDecimals = 4;

bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

constexpr std::array<std::uint64_t, maxDecimals + 1> powersOfTen{1, 10, 100, 1'000, 10'000};

std::uint64_t powerOfTen(int exponent) noexcept {
    return powersOfTen[static_cast<std::size_t>(exponent)];
}

// n / 10^exponent and its remainder, for 0 to 4: dividing by a constant compiles to a
// multiplication, by a variable to a hardware division several times as slow.
constexpr std::uint64_t quotient(std::uint64_t n, int exponent) noexcept {
    switch (exponent) {
    case 1:
        return n / 10;
    case 2:
        return n / 100;
    case 3:
        return n / 1'000;
    case 4:
        return n / 10'000;
    default:
        return n;
    }
}

// 10,000 times 2^39: below 2^39 the double nearest a figure lies within half a step of 2^-14 of
// it, and 10,000 times 2^-15 (0.31 units) is less than the half unit that could change the
// rounding to a unit.
constexpr std::uint64_t exactUnitsLimit = std::uint64_t{10'000} << 39;

} // namespace

bool TypedFigure::read(std::string_view text, TypedFigure& figure) noexcept {
    const char* p = text.data();
    const char* const end = p + text.size();
    figure = TypedFigure{};
    figure.negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) {
        ++p;
    }
    int count = 0;
    for (; p != end && isDigit(*p) && count <= maxDigits; ++p, ++count) {
        figure.digits = figure.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (p != end && *p == '.') {
        for (++p; p != end && isDigit(*p) && count <= maxDigits; ++p, ++count) {
            figure.digits = figure.digits * 10 + static_cast<std::uint64_t>(*p - '0');
            ++figure.decimals;
        }
    }
    if (count == 0 || count > maxDigits) {
        return false;
    }
    if (p != end) {
        const char next = *p;
        if (next == ' ' || next == '\t' || next == '\n' || next == 'E' || next == 'e' ||
            next == 'D' || next == 'd') {
            return false;
        }
    }
    return true;
}

bool TypedFigure::units(std::int64_t& units) const noexcept {
    if (decimals > maxDecimals) {
        return false;
    }
    const std::uint64_t scale = powerOfTen(maxDecimals - decimals);
    if (digits >= exactUnitsLimit / scale) {
        return false;
    }
    const auto magnitude = static_cast<std::int64_t>(digits * scale);
    units = negative ? -magnitude : magnitude;
    return true;
}

bool TypedFigure::wholeHours(std::int16_t& hours) const noexcept {
    if (decimals > maxDecimals) {
        return false;
    }
    const std::uint64_t unit = powerOfTen(decimals);
    const std::uint64_t whole = quotient(digits, decimals);
    const std::uint64_t twiceRest = 2 * (digits - whole * unit);
    const bool up = twiceRest > unit || (twiceRest == unit && (whole & 1) != 0);
    const std::uint64_t rounded = whole + (up ? 1 : 0);
    const std::uint64_t limit = negative ? std::uint64_t{32'768} : std::uint64_t{32'767};
    if (rounded > limit) {
        return false;
    }
    hours = static_cast<std::int16_t>(negative ? -static_cast<std::int32_t>(rounded)
                                               : static_cast<std::int32_t>(rounded));
    return true;
}

} // namespace calc::detail
