/*
 * Checks the text that bonusText and moneyText give for stored amounts, where 10'000 units make
 * 1.00. Most checks are tables: a row struct holds the input and the expected text, a
 * parameterized test formats the input and compares, and operator<< and rowName make a row
 * recognizable in the output. Formats come from the formats helpers, and a test that needs a
 * variant changes its own copy. Texts are compared whole, so one misplaced blank or separator
 * fails the row.
 */
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "formats.h"

namespace {

using calc::Currency;
using calc::MoneyFormat;
using calc::SignLayout;
using calc::SignPosition;
using calc::SymbolSpacing;
using calc::Tristate;

// One amount and its full expected text. Units are ten-thousandths, so 12'345'000 stands for
// 1234.50.
struct TextCase {
    std::int64_t units;
    std::string text;
};

// GoogleTest prints a failing parameter through this operator; without it the message would show
// the raw bytes of the struct.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << c.units << " -> " << c.text;
}

// The name is built from the amount alone. GoogleTest needs unique names within a suite, so the
// table must not hold the same units twice.
std::string rowName(const TextCase& c) {
    return rows::nameOf(c.units) + "units";
}

class BonusTextUnitedStates : public testing::TestWithParam<TextCase> {};

TEST_P(BonusTextUnitedStates, TwoDigitsHalfAwayFromZero) {
    EXPECT_EQ(calc::bonusText(Currency::fromUnits(GetParam().units), formats::unitedStates()),
              GetParam().text);
}

// The cent is 100 units, so 50 is the tie and moves away from zero on both sides: 50 gives $0.01,
// -50 gives ($0.01), while 49 gives $0.00. In 9'999'950 (999.9950) the tie carries through every
// digit to 1,000.00 and brings in a group separator; one unit less stays at 999.99. The smallest
// int64 has no positive counterpart in the type, so its row fails if the formatter simply negates
// the amount.
INSTANTIATE_TEST_SUITE_P(
    Table, BonusTextUnitedStates,
    testing::Values(TextCase{0, "$0.00"}, TextCase{12'345'000, "$1,234.50"},
                    TextCase{5'000, "$0.50"}, TextCase{-500'000, "($50.00)"},
                    TextCase{570'987, "$57.10"}, TextCase{1, "$0.00"}, TextCase{50, "$0.01"},
                    TextCase{49, "$0.00"}, TextCase{-50, "($0.01)"},
                    // Amounts that show as zero show without a sign.
                    TextCase{-49, "$0.00"}, TextCase{-1, "$0.00"}, TextCase{9'999'950, "$1,000.00"},
                    TextCase{9'999'949, "$999.99"}, TextCase{10'000'000'000, "$1,000,000.00"},
                    TextCase{std::numeric_limits<std::int64_t>::max(), "$922,337,203,685,477.58"},
                    TextCase{std::numeric_limits<std::int64_t>::min(),
                             "($922,337,203,685,477.58)"}),
    RowName());

TEST(MoneyText, DigitsAfterTheDecimalSeparator) {
    const MoneyFormat us = formats::unitedStates();
    const Currency amount = Currency::fromUnits(12'345'678); // 1234.5678
    // With no digits the decimal separator goes as well, and .5678 rounds the whole part up to
    // 1,235.
    EXPECT_EQ(calc::moneyText(amount, {.digitsAfterDecimal = 0}, us), "$1,235");
    EXPECT_EQ(calc::moneyText(amount, {.digitsAfterDecimal = 1}, us), "$1,234.6");
    EXPECT_EQ(calc::moneyText(amount, {.digitsAfterDecimal = 3}, us), "$1,234.568");
    EXPECT_EQ(calc::moneyText(amount, {.digitsAfterDecimal = 4}, us), "$1,234.5678");
    // An amount carries four decimals, so the places after the fourth are filled with zeros.
    EXPECT_EQ(calc::moneyText(amount, {.digitsAfterDecimal = 6}, us), "$1,234.567800");
    // -0.4999 rounds to zero, and the parentheses go with it: what counts is the rounded amount,
    // not the stored one.
    EXPECT_EQ(calc::moneyText(Currency::fromUnits(-4'999), {.digitsAfterDecimal = 0}, us), "$0");
    MoneyFormat yen = us;
    // Zero digits differ from the two of the United States, so the next checks show that -1 takes
    // the count from the format and not from a fixed default.
    yen.fractionDigits = 0;
    EXPECT_EQ(calc::moneyText(amount, {.digitsAfterDecimal = -1}, yen), "$1,235");
    // Left out, the digits are the format's.
    EXPECT_EQ(calc::moneyText(amount, {}, yen), "$1,235");
    EXPECT_EQ(calc::moneyText(amount, {}, us), "$1,234.57");
    // -2 is the first value below the -1 that selects the format's digits, and 256 lies just past
    // the upper limit. Both must throw and not be clamped.
    for (const int digits : {-2, 256, std::numeric_limits<int>::min()}) {
        EXPECT_THROW((void)calc::moneyText(amount, {.digitsAfterDecimal = digits}, us),
                     std::invalid_argument)
            << digits;
    }
}

// Each setting forced one way or the other, and left to the region; a setting that acted on
// another's member would fail more than one row.
struct OptionsCase {
    std::string name;
    std::int64_t units;
    // Members a row leaves out keep their defaults, which is how the rows named "left" hand a
    // setting over to the region.
    calc::MoneyTextOptions options;
    MoneyFormat format;
    std::string text;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const OptionsCase& c) {
    return os << c.name << " -> " << c.text;
}

// The names hold spaces and commas, which GoogleTest does not accept in a test name, so they go
// through wordsName first.
std::string rowName(const OptionsCase& c) {
    return rows::wordsName(c.name);
}

class MoneyTextSettings : public testing::TestWithParam<OptionsCase> {};

TEST_P(MoneyTextSettings, ForceOrFollowTheRegion) {
    const OptionsCase& c = GetParam();
    EXPECT_EQ(calc::moneyText(Currency::fromUnits(c.units), c.options, c.format), c.text);
}

// Clears the sizes and the separator together. A row that forces grouping on this format therefore
// shows that moneyText supplies both itself: groups of three and a comma.
MoneyFormat withoutGroups() {
    MoneyFormat plain = formats::unitedStates();
    plain.groupSizes.clear();
    plain.groupSeparator.clear();
    return plain;
}

// Below one, so the whole part is a lone zero that includeLeadingDigit can keep or drop.
constexpr std::int64_t half = 5'000;             // 0.50
// Negative and above a thousand, so one amount shows the effect of both the parentheses and the
// grouping setting.
constexpr std::int64_t negative = -12'345'000;   // -1234.50
// Ten whole digits, enough to show that a supplied group size repeats: 1,234,567,890.
constexpr std::int64_t big = 12'345'678'900'000; // 1234567890.00

// Rows for one setting share an amount, so their texts differ by that setting or by the region.
// The German rows show that parentheses replace only the sign: the symbol stays behind the number
// with its blank, as in (1.234,50 €). The last row sets all members at once: -0.50 with three
// digits and no leading zero gives -$.500.
INSTANTIATE_TEST_SUITE_P(
    Table, MoneyTextSettings,
    testing::Values(OptionsCase{"leading digit left",
                                half,
                                {.digitsAfterDecimal = 2},
                                formats::unitedStates(),
                                "$0.50"},
                    OptionsCase{"leading digit off",
                                half,
                                {.digitsAfterDecimal = 2, .includeLeadingDigit = Tristate::False},
                                formats::unitedStates(),
                                "$.50"},
                    OptionsCase{"leading digit on",
                                half,
                                {.digitsAfterDecimal = 2, .includeLeadingDigit = Tristate::True},
                                formats::unitedStates(),
                                "$0.50"},
                    OptionsCase{"parentheses left",
                                negative,
                                {.digitsAfterDecimal = 2},
                                formats::unitedStates(),
                                "($1,234.50)"},
                    OptionsCase{"parentheses off",
                                negative,
                                {.digitsAfterDecimal = 2, .parensForNegative = Tristate::False},
                                formats::unitedStates(),
                                "-$1,234.50"},
                    OptionsCase{"parentheses on, region has a sign",
                                negative,
                                {.digitsAfterDecimal = 2, .parensForNegative = Tristate::True},
                                formats::germany(),
                                "(1.234,50 \u20ac)"},
                    OptionsCase{"parentheses left, region has a sign",
                                negative,
                                {.digitsAfterDecimal = 2},
                                formats::germany(),
                                "-1.234,50 \u20ac"},
                    OptionsCase{"grouping off",
                                negative,
                                {.digitsAfterDecimal = 2, .groupDigits = Tristate::False},
                                formats::unitedStates(),
                                "($1234.50)"},
                    OptionsCase{"grouping left, region has none",
                                big,
                                {.digitsAfterDecimal = 2},
                                withoutGroups(),
                                "$1234567890.00"},
                    OptionsCase{"grouping on, region has none",
                                big,
                                {.digitsAfterDecimal = 2, .groupDigits = Tristate::True},
                                withoutGroups(),
                                "$1,234,567,890.00"},
                    OptionsCase{"all four set",
                                -5'000,
                                {.digitsAfterDecimal = 3,
                                 .includeLeadingDigit = Tristate::False,
                                 .parensForNegative = Tristate::False,
                                 .groupDigits = Tristate::False},
                                formats::unitedStates(),
                                "-$.500"}),
    RowName());

TEST(MoneyText, GroupSizes) {
    const Currency amount = Currency::fromUnits(123'456'789'000'000); // 12345678900
    // Sizes count from the right: first 900 as a group of three, then pairs 78, 56, 34 and 12,
    // because the last size repeats.
    EXPECT_EQ(calc::bonusText(amount, formats::india()), "\u20b912,34,56,78,900.00");
    MoneyFormat once = formats::unitedStates();
    once.groupsRepeat = false; // one group of three, then the rest together
    EXPECT_EQ(calc::bonusText(amount, once), "$12345678,900.00");
    // This separator takes three bytes in UTF-8, so code that places groups by counting bytes of
    // finished text would put it wrong.
    MoneyFormat swiss = formats::unitedStates();
    swiss.groupSeparator = "\u2019";
    EXPECT_EQ(calc::bonusText(amount, swiss), "$12\u2019345\u2019678\u2019900.00");
    // Exactly one full group and nothing to its left, so no separator may appear in front of it.
    EXPECT_EQ(calc::bonusText(Currency::fromUnits(9'990'000), formats::india()), "\u20b9999.00");
}

// Every sign position and spacing, positive and negative, as the C library lays them out.
struct LayoutCase {
    // True puts the currency symbol before the number, false after it.
    bool precedes;
    SymbolSpacing spacing;
    SignPosition position;
    std::string text; // for -1.00 with symbol "$" and sign "-"
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const LayoutCase& c) {
    return os << c.text;
}

// The enum values index the word arrays, so the words must stay in the order of the enumerators. A
// new enumerator needs a new word, or the lookup reads past the end. A row becomes, for example,
// symbolBefore_noBlank_signFirst.
std::string rowName(const LayoutCase& c) {
    const char* const spacings[] = {"noBlank", "blankByNumber", "blankBySign"};
    const char* const positions[] = {"parentheses", "signFirst", "signLast", "signBeforeSymbol",
                                     "signAfterSymbol"};
    return std::string(c.precedes ? "symbolBefore_" : "symbolAfter_") +
           spacings[static_cast<int>(c.spacing)] + "_" + positions[static_cast<int>(c.position)];
}

class SignLayouts : public testing::TestWithParam<LayoutCase> {};

TEST_P(SignLayouts, NegativeAmount) {
    MoneyFormat f = formats::unitedStates();
    // Only the negative layout is replaced, so the amount must be below zero for the row to have
    // an effect.
    f.negative = SignLayout{GetParam().precedes, GetParam().spacing, GetParam().position, "-"};
    EXPECT_EQ(calc::bonusText(Currency::fromUnits(-10'000), f), GetParam().text);
}

constexpr auto None = SymbolSpacing::None;
constexpr auto ByNumber = SymbolSpacing::SymbolAndNumber;
constexpr auto BySign = SymbolSpacing::SymbolAndSign;

// ByNumber sets the blank between number and symbol; when the sign stands between them, it stays
// with the symbol, as in "$- 1.00" and "1.00 -$". BySign sets the blank between sign and symbol,
// but only where the two are neighbours: "- $1.00" has it, "$1.00-" does not. Parentheses are no
// such neighbour, so BySign adds nothing there.
INSTANTIATE_TEST_SUITE_P(
    Table, SignLayouts,
    testing::Values(LayoutCase{true, None, SignPosition::Parentheses, "($1.00)"},
                    LayoutCase{true, ByNumber, SignPosition::Parentheses, "($ 1.00)"},
                    LayoutCase{true, BySign, SignPosition::Parentheses, "($1.00)"},
                    LayoutCase{true, None, SignPosition::BeforeAll, "-$1.00"},
                    LayoutCase{true, ByNumber, SignPosition::BeforeAll, "-$ 1.00"},
                    LayoutCase{true, BySign, SignPosition::BeforeAll, "- $1.00"},
                    LayoutCase{true, None, SignPosition::AfterAll, "$1.00-"},
                    LayoutCase{true, ByNumber, SignPosition::AfterAll, "$ 1.00-"},
                    LayoutCase{true, BySign, SignPosition::AfterAll, "$1.00-"},
                    LayoutCase{true, BySign, SignPosition::BeforeSymbol, "- $1.00"},
                    LayoutCase{true, None, SignPosition::AfterSymbol, "$-1.00"},
                    LayoutCase{true, ByNumber, SignPosition::AfterSymbol, "$- 1.00"},
                    LayoutCase{true, BySign, SignPosition::AfterSymbol, "$ -1.00"},
                    LayoutCase{false, None, SignPosition::Parentheses, "(1.00$)"},
                    LayoutCase{false, ByNumber, SignPosition::BeforeAll, "-1.00 $"},
                    LayoutCase{false, BySign, SignPosition::BeforeAll, "-1.00$"},
                    LayoutCase{false, ByNumber, SignPosition::AfterAll, "1.00 $-"},
                    LayoutCase{false, BySign, SignPosition::AfterAll, "1.00$ -"},
                    LayoutCase{false, ByNumber, SignPosition::BeforeSymbol, "1.00 -$"},
                    LayoutCase{false, BySign, SignPosition::BeforeSymbol, "1.00- $"},
                    LayoutCase{false, ByNumber, SignPosition::AfterSymbol, "1.00 $-"},
                    LayoutCase{false, BySign, SignPosition::AfterSymbol, "1.00$ -"}),
    RowName());

// With nothing written for the sign, -1.00 and 1.00 would read the same, so a minus stands in and
// takes the position the layout gives the sign.
TEST(MoneyText, EmptyNegativeSignShowsMinus) {
    MoneyFormat f = formats::germany();
    f.negative.sign.clear();
    EXPECT_EQ(calc::bonusText(Currency::fromUnits(-10'000), f), "-1,00 \u20ac");
}

} // namespace
