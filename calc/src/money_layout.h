#pragma once

// What moneyText and MoneyWriter share: the amount as shown, the group walk, the decisions of the
// layout (where sign, symbol and blanks stand) and the writing of the number.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/currency.h"
#include "calc/money_format.h"
#include "calc/money_text.h"
#include "decimal_powers.h"
#include "rounding.h"

namespace calc::detail {

inline constexpr int storedDigits = 4;
static_assert(powersOfTen.size() == storedDigits + 1);
inline constexpr int maxDigitsAfterDecimal = 255;
// 2^63 has 19 digits.
inline constexpr std::size_t maxWholeDigits = 19;

// ---- The amount as shown ----------------------------------------------------------------------

// The amount as the money text shows it with `shown` of its stored decimals (0 to 4): rounded
// halves away from zero at the last digit shown, with no sign where that shows as zero.
struct ShownAmount {
    std::uint64_t whole = 0;
    std::uint64_t decimals = 0; // four places, of which the `shown` first count
    bool negative = false;
};

inline ShownAmount shownAmount(Currency amount, int shown) noexcept {
    const std::int64_t units = amount.units();
    const auto raw = static_cast<std::uint64_t>(units);
    const std::uint64_t lastDigit = powersOfTen[static_cast<std::size_t>(storedDigits - shown)];
    // The whole part and the four stored decimals of the moved magnitude hold the shown digits
    // in front, so the only divisions are by the constant 10,000.
    const std::uint64_t moved =
        movedHalfAwayFromZero<std::uint64_t>(units < 0 ? 0 - raw : raw, lastDigit);
    return {moved / powersOfTen[storedDigits], moved % powersOfTen[storedDigits],
            showsNegative(units < 0, moved < lastDigit)};
}

// ---- The group walk ---------------------------------------------------------------------------

// Where the group separators go among the first `digits` integer digits (at most 19), as bits:
// bit n set, a separator follows the digit that has n digits to its right. `sizes` run from the
// decimal separator leftwards and the last one repeats where `repeat`; a size of zero or less, or
// the end of the sizes without repeat, keeps the rest of the digits together.
inline std::uint32_t separatorBits(const std::vector<int>& sizes, bool repeat,
                                   int digits = static_cast<int>(maxWholeDigits)) noexcept {
    std::uint32_t bits = 0;
    int end = 0;
    for (std::size_t group = 0; group < sizes.size() || (repeat && !sizes.empty()); ++group) {
        const int size = group < sizes.size() ? sizes[group] : sizes.back();
        // A group that reaches the first digit has no separator before it.
        if (size <= 0 || size >= digits - end) {
            break;
        }
        end += size;
        bits |= std::uint32_t{1} << end;
    }
    return bits;
}

// ---- Writing ----------------------------------------------------------------------------------

// Writes `text` at `at` and gives the end. Money texts are short and written into buffers known
// to be large enough: growing a heap string piece by piece would cost more than the formatting.
// A piece of up to four bytes, the usual symbol, sign or separator, is copied in place: a call to
// memcpy costs more than the copy.
inline char* put(char* at, std::string_view text) noexcept {
    switch (text.size()) {
    case 4:
        at[3] = text[3];
        [[fallthrough]];
    case 3:
        at[2] = text[2];
        [[fallthrough]];
    case 2:
        at[1] = text[1];
        [[fallthrough]];
    case 1:
        at[0] = text[0];
        [[fallthrough]];
    case 0:
        break;
    default:
        std::memcpy(at, text.data(), text.size());
    }
    return at + text.size();
}

// "00" to "99": two digits per division by 100 halves the divisions of the usual digit loop.
inline constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

inline constexpr std::array<std::uint64_t, 20> wholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The decimal digits of n, 1 for 0: from its bit width, which fixes the count up to one.
// n | 1 has as many digits as n, as no power of ten above 1 is odd.
inline int digitCount(std::uint64_t n) noexcept {
    const std::uint64_t odd = n | 1;
    const auto estimate = static_cast<std::size_t>((std::bit_width(odd) * 1233) >> 12); // log10(2)
    return static_cast<int>(estimate) + (odd >= wholePowersOfTen[estimate] ? 1 : 0);
}

inline void putPair(char* at, std::uint64_t pair) noexcept {
    std::memcpy(at, &digitPairs[2 * pair], 2);
}

// Writes the `count` digits of n at `at`.
inline void putDigits(char* at, std::uint64_t n, int count) noexcept {
    char* last = at + count;
    for (; n >= 100; n /= 100) {
        last -= 2;
        putPair(last, n % 100);
    }
    if (n >= 10) {
        putPair(at, n);
    } else {
        *at = static_cast<char>('0' + n);
    }
}

// What the number itself looks like. MoneyWriter keeps the same members with separators of its
// own kind, fixed blocks; put(at, separator) writes either kind.
struct NumberLayout {
    std::string_view decimal;
    std::string_view groupSeparator;
    std::uint32_t separators = 0; // as separatorBits gives them
    int digits = 2;               // after the decimal separator
    int shown = 2;                // of them from the stored amount; the rest are zeros
    bool leadingDigit = true;
};

// Writes the number at `at` and gives the end. The decimals are written two at a time, so a byte
// past the end may be written over.
template <class Layout>
[[gnu::always_inline]] inline char* putNumber(char* at, const ShownAmount& amount,
                                              const Layout& layout) noexcept {
    if (amount.whole != 0 || layout.leadingDigit || layout.digits == 0) {
        const int count = digitCount(amount.whole);
        const std::uint32_t separators = layout.separators & ((std::uint32_t{1} << count) - 1);
        if (separators == 0) {
            putDigits(at, amount.whole, count);
            at += count;
        } else {
            std::array<char, maxWholeDigits + 1> digits; // NOLINT: the first `count` are read
            putDigits(digits.data(), amount.whole, count);
            for (int left = count; left > 0;) {
                *at++ = digits[static_cast<std::size_t>(count - left)];
                --left;
                if ((separators >> left & 1) != 0) {
                    at = put(at, layout.groupSeparator);
                }
            }
        }
    }
    if (layout.digits > 0) {
        at = put(at, layout.decimal);
        putPair(at, amount.decimals / 100);
        if (layout.shown > 2) {
            putPair(at + 2, amount.decimals % 100);
        }
        at += layout.shown;
        if (layout.digits > layout.shown) {
            const auto zeros = static_cast<std::size_t>(layout.digits - layout.shown);
            std::memset(at, '0', zeros);
            at += zeros;
        }
    }
    return at;
}

// The longest text a std::string holds without allocating, in the usual library.
inline constexpr std::size_t shortText = 15;

// The first `length` bytes, at most shortText, as a string, where shortText bytes can be read. A
// copy of a constant length compiles to a few moves, where a copy of the length written would
// call memcpy; the string then only drops its tail.
inline std::string shortString(const char* bytes, std::size_t length) {
    std::string text(shortText, '\0');
    std::memcpy(text.data(), bytes, shortText);
    text.resize(length);
    return text;
}

// The text of `length` bytes at `bytes`, where at least shortText can be read. Either string is
// built right in the one returned.
inline std::string textOf(const char* bytes, std::size_t length) {
    return length <= shortText ? shortString(bytes, length) : std::string(bytes, length);
}

// ---- The layout -------------------------------------------------------------------------------

// Everything the money text decides before it writes a character.
struct Plan {
    ShownAmount amount;
    NumberLayout number;
    bool parens = false;
    bool precedes = true;
    bool blankBySymbol = false;
    bool blankBySign = false;
    SignPosition position = SignPosition::BeforeAll;
    std::string_view sign;
    std::string_view symbol;
};

// Writes into a buffer known to be large enough.
struct Writer {
    char* at;
    void put(char c) noexcept { *at++ = c; }
    void put(std::string_view text) noexcept { at = detail::put(at, text); }
};

// The order of sign, symbol, blanks and number, as the C library's strfmon lays them out;
// putNumber(out) writes the number where it stands.
template <class PutNumber>
void putAmount(Writer& out, const Plan& plan, const PutNumber& putNumber) {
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

// Which integer digits the plan's separators are worked out for.
enum class SeparatorsFor : std::uint8_t { TheAmount, AnyAmount };

// Always inlined, so that moneyText keeps the plan in registers rather than in memory.
[[gnu::always_inline]] inline Plan
makePlan(Currency amount, int digits, const MoneyTextOptions& options, const MoneyFormat& format,
         SeparatorsFor separatorsFor = SeparatorsFor::TheAmount) {
    Plan plan;
    NumberLayout& number = plan.number;
    number.digits = digits;
    number.shown = digits < storedDigits ? digits : storedDigits;
    number.leadingDigit = resolve(options.includeLeadingDigit, true);
    plan.amount = shownAmount(amount, number.shown);

    const bool regionalGrouping = !format.groupSizes.empty() && format.groupSizes.front() > 0;
    if (resolve(options.groupDigits, regionalGrouping)) {
        // An empty separator runs the groups together, as the C library does. Grouping forced on
        // for a format without groups uses threes, and a comma where it has no separator.
        static const std::vector<int> threes{3};
        const int wholeDigits = separatorsFor == SeparatorsFor::TheAmount
                                    ? digitCount(plan.amount.whole)
                                    : static_cast<int>(maxWholeDigits);
        number.separators = regionalGrouping
                                ? separatorBits(format.groupSizes, format.groupsRepeat, wholeDigits)
                                : separatorBits(threes, true, wholeDigits);
        number.groupSeparator = regionalGrouping || !format.groupSeparator.empty()
                                    ? std::string_view(format.groupSeparator)
                                    : std::string_view(",");
    }
    number.decimal = format.decimalSeparator;
    plan.symbol = format.currencySymbol;

    const bool negative = plan.amount.negative;
    const SignLayout& layout = negative ? format.negative : format.positive;
    plan.sign = layout.sign;
    if (negative && plan.sign.empty()) {
        plan.sign = "-";
    }
    plan.position = layout.signPosition;
    if (negative) {
        if (resolve(options.parensForNegative, layout.signPosition == SignPosition::Parentheses)) {
            plan.position = SignPosition::Parentheses;
        } else if (plan.position == SignPosition::Parentheses) {
            plan.position = SignPosition::BeforeAll;
        }
    }
    plan.parens = negative && plan.position == SignPosition::Parentheses;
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

// The most bytes the plan writes, with the one the decimals may write past the end.
inline std::size_t lengthBound(const Plan& plan) noexcept {
    return 4 + plan.sign.size() + plan.symbol.size() + maxWholeDigits +
           (maxWholeDigits - 1) * plan.number.groupSeparator.size() + plan.number.decimal.size() +
           static_cast<std::size_t>(plan.number.digits) + 1;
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
