#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/money_format.h"

namespace calc {
namespace detail {
namespace {

constexpr int storedDigits = 4;
constexpr int maxDigitsAfterDecimal = 255;
constexpr std::array<std::uint64_t, storedDigits + 1> powersOfTen{1, 10, 100, 1'000, 10'000};
// 2^63 has 19 digits.
constexpr std::size_t maxWholeDigits = 19;

// n / 10^exponent for the exponents of the stored digits. Dividing by a constant compiles to a
// multiplication; dividing by a variable is a hardware division, several times as slow.
constexpr std::uint64_t dividedByPowerOfTen(std::uint64_t n, int exponent) noexcept {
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

static_assert(dividedByPowerOfTen(123'456, 2) == 1'234 && dividedByPowerOfTen(9, 0) == 9,
              "a power of ten divides as written");

// Writes into a stack buffer known to be large enough: money texts are short, and growing a heap
// string piece by piece would cost more than all the formatting.
struct BufferWriter {
    char* at;
    void put(char c) noexcept { *at++ = c; }
    void put(std::string_view text) noexcept {
        for (const char c : text) {
            *at++ = c;
        }
    }
    void put(std::size_t count, char c) noexcept {
        for (std::size_t i = 0; i < count; ++i) {
            *at++ = c;
        }
    }
};

// Writes into a heap string, for texts too long for the stack buffer.
struct StringWriter {
    std::string& text;
    void put(char c) { text += c; }
    void put(std::string_view piece) { text += piece; }
    void put(std::size_t count, char c) { text.append(count, c); }
};

// Everything moneyText decides before it writes a character.
struct Plan {
    std::uint64_t rounded = 0; // |amount| in units of the last digit shown
    int digits = 2;
    int shown = 2; // digits that come from the stored amount; the rest are zeros
    bool leadingDigit = true;
    bool negative = false;
    bool parens = false;
    bool precedes = true;
    bool blankBySymbol = false;
    bool blankBySign = false;
    SignPosition position = SignPosition::BeforeAll;
    std::string_view sign;
    std::string_view symbol;
    std::string_view decimal;
    std::string_view groupSeparator;
    const std::vector<int>* groupSizes = nullptr; // null: no grouping
    bool groupsRepeat = true;
};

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

// The order of sign, symbol, blanks and number, as the C library's strfmon lays them out.
template <class Out> void putAmount(Out& out, const Plan& plan) {
    const SignPosition position = plan.position;
    const auto blankThenSign = [&out, &plan] {
        if (plan.blankBySign) {
            out.put(' ');
        }
        out.put(plan.sign);
    };
    if (plan.parens) {
        out.put('(');
    }
    if (plan.precedes) {
        if (position == SignPosition::BeforeAll || position == SignPosition::BeforeSymbol) {
            out.put(plan.sign);
            if (plan.blankBySign) {
                out.put(' ');
            }
        }
        out.put(plan.symbol);
        if (position == SignPosition::AfterSymbol) {
            blankThenSign();
        }
        if (plan.blankBySymbol) {
            out.put(' ');
        }
    } else if (position == SignPosition::BeforeAll) {
        out.put(plan.sign);
    }
    putNumber(out, plan);
    if (!plan.precedes) {
        if (position == SignPosition::BeforeSymbol) {
            if (plan.blankBySymbol) {
                out.put(' ');
            }
            out.put(plan.sign);
            if (plan.blankBySign) {
                out.put(' ');
            }
        } else if (plan.blankBySymbol) {
            out.put(' ');
        }
        out.put(plan.symbol);
        if (position == SignPosition::AfterSymbol) {
            blankThenSign();
        }
    }
    if (position == SignPosition::AfterAll) {
        blankThenSign();
    }
    if (plan.parens) {
        out.put(')');
    }
}

bool resolve(Tristate setting, bool regional) noexcept {
    return setting == Tristate::UseDefault ? regional : setting == Tristate::True;
}

Plan makePlan(Currency amount, int digits, const MoneyTextOptions& options,
              const MoneyFormat& format) {
    Plan plan;
    plan.digits = digits;
    plan.shown = digits < storedDigits ? digits : storedDigits;
    const std::int64_t units = amount.units();
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    // Half away from zero; magnitude <= 2^63, so adding half the divisor cannot wrap.
    const int dropped = storedDigits - plan.shown;
    const std::uint64_t half = powersOfTen[static_cast<std::size_t>(dropped)] / 2;
    plan.rounded = dividedByPowerOfTen(magnitude + half, dropped);
    // An amount that shows as zero shows without a sign.
    plan.negative = units < 0 && plan.rounded != 0;
    plan.leadingDigit = resolve(options.includeLeadingDigit, true);

    const bool regionalGrouping = !format.groupSizes.empty() && format.groupSizes.front() > 0;
    if (resolve(options.groupDigits, regionalGrouping)) {
        // An empty separator runs the groups together, as the C library does. Grouping forced on
        // for a format without groups uses threes, and a comma where it has no separator.
        static const std::vector<int> threes{3};
        plan.groupSizes = regionalGrouping ? &format.groupSizes : &threes;
        plan.groupsRepeat = regionalGrouping ? format.groupsRepeat : true;
        plan.groupSeparator = regionalGrouping || !format.groupSeparator.empty()
                                  ? std::string_view(format.groupSeparator)
                                  : std::string_view(",");
    }
    plan.decimal = format.decimalSeparator;
    plan.symbol = format.currencySymbol;

    const SignLayout& layout = plan.negative ? format.negative : format.positive;
    plan.sign = layout.sign;
    if (plan.negative && plan.sign.empty()) {
        plan.sign = "-";
    }
    plan.position = layout.signPosition;
    if (plan.negative) {
        if (resolve(options.parensForNegative, layout.signPosition == SignPosition::Parentheses)) {
            plan.position = SignPosition::Parentheses;
        } else if (plan.position == SignPosition::Parentheses) {
            plan.position = SignPosition::BeforeAll;
        }
    }
    plan.parens = plan.negative && plan.position == SignPosition::Parentheses;
    plan.precedes = layout.symbolPrecedes;
    SymbolSpacing spacing = layout.spacing;
    // A blank between sign and symbol only where the two stand side by side.
    if (spacing == SymbolSpacing::SymbolAndSign &&
        (plan.position == SignPosition::Parentheses ||
         (plan.position == SignPosition::BeforeAll && !plan.precedes) ||
         (plan.position == SignPosition::AfterAll && plan.precedes))) {
        spacing = SymbolSpacing::None;
    }
    plan.blankBySymbol = spacing == SymbolSpacing::SymbolAndNumber;
    plan.blankBySign = spacing == SymbolSpacing::SymbolAndSign;
    return plan;
}

// The most bytes the plan can write.
std::size_t lengthBound(const Plan& plan) noexcept {
    return 4 + plan.sign.size() + plan.symbol.size() + maxWholeDigits +
           (maxWholeDigits - 1) * plan.groupSeparator.size() + plan.decimal.size() +
           static_cast<std::size_t>(plan.digits);
}

} // namespace
} // namespace detail

std::string moneyText(Currency amount, const MoneyTextOptions& options, const MoneyFormat& format) {
    using namespace detail;
    const int digits =
        options.digitsAfterDecimal == -1 ? format.fractionDigits : options.digitsAfterDecimal;
    if (digits < 0 || digits > maxDigitsAfterDecimal) {
        throw std::invalid_argument("moneyText: digits after the decimal separator must be -1 "
                                    "or from 0 to 255");
    }
    const Plan plan = makePlan(amount, digits, options, format);
    std::array<char, 160> buffer; // NOLINT: only what the writer wrote is read
    if (lengthBound(plan) <= buffer.size()) {
        BufferWriter out{buffer.data()};
        putAmount(out, plan);
        return std::string(buffer.data(), static_cast<std::size_t>(out.at - buffer.data()));
    }
    std::string text;
    StringWriter out{text};
    putAmount(out, plan);
    return text;
}

} // namespace calc
