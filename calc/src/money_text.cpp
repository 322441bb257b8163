#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/money_format.h"
#include "money_layout.h"

namespace calc {
namespace detail {
namespace {

// Writes the integer digits with separators inserted from the right, group by group.
template <class Out> void putGrouped(Out& out, std::string_view digits, const Plan& plan) {
    const std::vector<int>& sizes = *plan.groupSizes;
    // Where each group starts, from the right; only the first `count` are written and read.
    std::array<std::size_t, maxWholeDigits> starts; // NOLINT
    std::size_t count = 0;
    std::size_t end = digits.size();
    for (std::size_t group = 0; end > 0; ++group) {
        int size = 0;
        if (group < sizes.size()) {
            size = sizes[group];
        } else if (plan.groupsRepeat) {
            size = sizes.back();
        }
        const auto length =
            size > 0 && static_cast<std::size_t>(size) < end ? static_cast<std::size_t>(size) : end;
        end -= length;
        starts[count++] = end;
    }
    for (std::size_t i = count; i-- > 0;) {
        const std::size_t from = starts[i];
        const std::size_t to = i == 0 ? digits.size() : starts[i - 1];
        if (from != 0) {
            out.put(plan.groupSeparator);
        }
        out.put(digits.substr(from, to - from));
    }
}

template <class Out> void putNumber(Out& out, const Plan& plan) {
    const std::uint64_t scale = powersOfTen[static_cast<std::size_t>(plan.shown)];
    const std::uint64_t whole = dividedByPowerOfTen(plan.rounded, plan.shown);
    if (whole != 0 || plan.leadingDigit || plan.digits == 0) {
        std::array<char, maxWholeDigits + 1> buffer; // NOLINT: to_chars writes what is read
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole).ptr;
        const std::string_view wholeDigits(buffer.data(),
                                           static_cast<std::size_t>(end - buffer.data()));
        if (plan.groupSizes != nullptr) {
            putGrouped(out, wholeDigits, plan);
        } else {
            out.put(wholeDigits);
        }
    }
    if (plan.digits > 0) {
        out.put(plan.decimal);
        std::array<char, storedDigits> fraction; // NOLINT: the first `shown` are written
        auto rest = static_cast<unsigned>(plan.rounded - whole * scale);
        for (int i = plan.shown; i-- > 0; rest /= 10) {
            fraction[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
        }
        out.put(std::string_view(fraction.data(), static_cast<std::size_t>(plan.shown)));
        out.put(static_cast<std::size_t>(plan.digits - plan.shown), '0');
    }
}

} // namespace
} // namespace detail

std::string moneyText(Currency amount, const MoneyTextOptions& options, const MoneyFormat& format) {
    using namespace detail;
    const Plan plan = makePlan(amount, resolvedDigits(options, format), options, format);
    std::array<char, 160> buffer; // NOLINT: only what the writer wrote is read
    if (lengthBound(plan) <= buffer.size()) {
        BufferWriter out{buffer.data()};
        putAmount(out, plan, [&plan](auto& to) { putNumber(to, plan); });
        return std::string(buffer.data(), static_cast<std::size_t>(out.at - buffer.data()));
    }
    std::string text;
    StringWriter out{text};
    putAmount(out, plan, [&plan](auto& to) { putNumber(to, plan); });
    return text;
}

} // namespace calc
