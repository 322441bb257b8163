#pragma once

// What the general money text and the digested writer share: the rounding of the stored amount,
// and the decisions of the layout (where sign, symbol and blanks stand) with their one writer.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/currency.h"
#include "calc/money_format.h"
#include "decimal_powers.h"

namespace calc::detail {

inline constexpr int storedDigits = 4;
static_assert(powersOfTen.size() == storedDigits + 1);
inline constexpr int maxDigitsAfterDecimal = 255;
// 2^63 has 19 digits.
inline constexpr std::size_t maxWholeDigits = 19;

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

// Everything the money text decides before it writes a character.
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

// The order of sign, symbol, blanks and number, as the C library's strfmon lays them out;
// putNumber(out) writes the number where it stands.
template <class Out, class PutNumber>
void putAmount(Out& out, const Plan& plan, const PutNumber& putNumber) {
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
    putNumber(out);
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

inline bool resolve(Tristate setting, bool regional) noexcept {
    return setting == Tristate::UseDefault ? regional : setting == Tristate::True;
}

inline Plan makePlan(Currency amount, int digits, const MoneyTextOptions& options,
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
inline std::size_t lengthBound(const Plan& plan) noexcept {
    return 4 + plan.sign.size() + plan.symbol.size() + maxWholeDigits +
           (maxWholeDigits - 1) * plan.groupSeparator.size() + plan.decimal.size() +
           static_cast<std::size_t>(plan.digits);
}

// The digits after the decimal separator the options ask for. Throws std::invalid_argument
// outside 0 to 255.
inline int resolvedDigits(const MoneyTextOptions& options, const MoneyFormat& format) {
    const int digits =
        options.digitsAfterDecimal == -1 ? format.fractionDigits : options.digitsAfterDecimal;
    if (digits < 0 || digits > maxDigitsAfterDecimal) {
        throw std::invalid_argument("moneyText: digits after the decimal separator must be -1 "
                                    "or from 0 to 255");
    }
    return digits;
}

} // namespace calc::detail
