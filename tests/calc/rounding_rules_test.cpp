// The calculation's rounding rules, each kept in one place: halves to even, halves away from
// zero, no sign for an amount that shows as zero, and the walk over the group sizes. Each table
// holds ties of both signs and both ends of the range, and is checked through every form the
// rule has (or both money texts that use it).
#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/money_text.h"
#include "calc/money_writer.h"
#include "decimal_powers.h"
#include "formats.h"
#include "rounding.h"

namespace {

using calc::Currency;
using calc::detail::UInt128;

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();

std::uint64_t magnitudeOf(std::int64_t n) {
    return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// ---- Halves to even ---------------------------------------------------------------------------

struct EvenCase {
    std::int64_t n;
    std::uint64_t divisor;
    bool sticky; // the magnitude is a hair more than n says
    std::int64_t rounded;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const EvenCase& c) {
    return os << c.n << " / " << c.divisor << (c.sticky ? " and a hair" : "") << " -> "
              << c.rounded;
}

std::string rowName(const EvenCase& c) {
    return rows::nameOf(c.n) + "_by" + std::to_string(c.divisor) + (c.sticky ? "_andAHair" : "");
}

class HalfToEven : public testing::TestWithParam<EvenCase> {};

TEST_P(HalfToEven, EveryFormRoundsAlike) {
    using namespace calc::detail;
    const EvenCase& c = GetParam();
    const std::uint64_t magnitude = magnitudeOf(c.n);
    const std::uint64_t expected = magnitudeOf(c.rounded);
    EXPECT_EQ(quotientHalfToEven<std::uint64_t>(magnitude, c.divisor, c.sticky), expected);
    // The same quotient with both operands 2^64 times larger, near the top of 128 bits.
    EXPECT_EQ(
        quotientHalfToEven<UInt128>(UInt128(magnitude) << 64, UInt128(c.divisor) << 64, c.sticky),
        UInt128(expected));
    if (!c.sticky) {
        EXPECT_EQ(quotientHalfToEven(c.n, c.divisor), c.rounded);
    }
    for (int exponent = 0; exponent < static_cast<int>(powersOfTen.size()); ++exponent) {
        if (!c.sticky && c.divisor == powersOfTen[static_cast<std::size_t>(exponent)]) {
            EXPECT_EQ(quotientHalfToEvenByPowerOfTen(magnitude, exponent), expected);
        }
    }
    if (std::has_single_bit(c.divisor)) {
        const int shift = std::countr_zero(c.divisor);
        EXPECT_EQ(shiftedHalfToEven(magnitude, shift, c.sticky), UInt128(expected));
        EXPECT_EQ(shiftedHalfToEven(UInt128(magnitude) << 64, shift + 64, c.sticky),
                  UInt128(expected));
        // As a double, exact where n has at most 53 bits; the hair lies away from zero.
        if (magnitude < (std::uint64_t{1} << 53)) {
            const double x = static_cast<double>(c.n) / static_cast<double>(c.divisor);
            const double beyond = !c.sticky ? 0.0 : c.n < 0 ? -1.0 : 1.0;
            EXPECT_EQ(nearestHalfToEven(x, [beyond] { return beyond; }), c.rounded) << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HalfToEven,
    testing::Values(
        // Ties go to the even neighbour, on both sides of zero.
        EvenCase{1, 2, false, 0}, EvenCase{-1, 2, false, 0}, EvenCase{3, 2, false, 2},
        EvenCase{-3, 2, false, -2}, EvenCase{5, 2, false, 2}, EvenCase{-5, 2, false, -2},
        EvenCase{25, 50, false, 0}, EvenCase{-25, 50, false, 0}, EvenCase{75, 50, false, 2},
        EvenCase{-75, 50, false, -2}, EvenCase{125, 50, false, 2}, EvenCase{-125, 50, false, -2},
        EvenCase{5'000, 10'000, false, 0}, EvenCase{15'000, 10'000, false, 2},
        EvenCase{-15'000, 10'000, false, -2}, EvenCase{25'000, 10'000, false, 2},
        EvenCase{-25'000, 10'000, false, -2}, EvenCase{50, 100, false, 0},
        EvenCase{150, 100, false, 2}, EvenCase{-5, 10, false, 0}, EvenCase{-15, 10, false, -2},
        // Just off a tie.
        EvenCase{24, 50, false, 0}, EvenCase{26, 50, false, 1}, EvenCase{-26, 50, false, -1},
        EvenCase{74, 50, false, 1}, EvenCase{-76, 50, false, -2}, EvenCase{4'999, 10'000, false, 0},
        EvenCase{-5'001, 10'000, false, -1},
        // A hair past a tie takes it away from zero; a hair past anything else changes nothing.
        EvenCase{25, 50, true, 1}, EvenCase{-25, 50, true, -1}, EvenCase{5, 2, true, 3},
        EvenCase{-5, 2, true, -3}, EvenCase{24, 50, true, 0}, EvenCase{4, 2, true, 2},
        // Nothing to drop.
        EvenCase{7, 1, false, 7}, EvenCase{-7, 1, false, -7}, EvenCase{0, 50, false, 0},
        // Both ends of the signed range.
        EvenCase{most, 10'000, false, 922'337'203'685'478},
        EvenCase{least, 10'000, false, -922'337'203'685'478},
        EvenCase{most, 50, false, 184'467'440'737'095'516},
        EvenCase{least, 50, false, -184'467'440'737'095'516},
        EvenCase{most, 2, false, std::int64_t{1} << 62},
        EvenCase{least + 1, 2, false, -(std::int64_t{1} << 62)},
        EvenCase{least, 2, false, -(std::int64_t{1} << 62)},
        EvenCase{least, std::uint64_t{1} << 63, false, -1},
        EvenCase{most, std::uint64_t{1} << 63, false, 1}),
    RowName());

// ---- Halves away from zero --------------------------------------------------------------------

struct AwayCase {
    std::int64_t n;
    std::uint64_t unit;
    std::int64_t rounded;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const AwayCase& c) {
    return os << c.n << " / " << c.unit << " -> " << c.rounded;
}

std::string rowName(const AwayCase& c) {
    return rows::nameOf(c.n) + "_by" + std::to_string(c.unit);
}

class HalfAwayFromZero : public testing::TestWithParam<AwayCase> {};

TEST_P(HalfAwayFromZero, SignedAndMagnitudeRoundAlike) {
    using namespace calc::detail;
    const AwayCase& c = GetParam();
    EXPECT_EQ(quotientHalfAwayFromZero(c.n, c.unit), c.rounded);
    EXPECT_EQ(quotientHalfAwayFromZero<std::uint64_t>(magnitudeOf(c.n), c.unit),
              magnitudeOf(c.rounded));
    // The moved magnitude truncated at the unit is the rounded one.
    EXPECT_EQ(movedHalfAwayFromZero<std::uint64_t>(magnitudeOf(c.n), c.unit) / c.unit,
              magnitudeOf(c.rounded));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HalfAwayFromZero,
    testing::Values(
        // Ties go outwards, on both sides of zero.
        AwayCase{50, 100, 1}, AwayCase{-50, 100, -1}, AwayCase{150, 100, 2},
        AwayCase{-150, 100, -2}, AwayCase{250, 100, 3}, AwayCase{-250, 100, -3}, AwayCase{5, 10, 1},
        AwayCase{-5, 10, -1}, AwayCase{5'000, 10'000, 1}, AwayCase{-5'000, 10'000, -1},
        AwayCase{500, 1'000, 1}, AwayCase{-500, 1'000, -1},
        // Just off a tie.
        AwayCase{49, 100, 0}, AwayCase{-49, 100, 0}, AwayCase{51, 100, 1},
        AwayCase{4'999, 10'000, 0}, AwayCase{-4'999, 10'000, 0}, AwayCase{14'999, 10'000, 1},
        // A unit that halves no whole: 1/3 down, 2/3 up.
        AwayCase{1, 3, 0}, AwayCase{2, 3, 1}, AwayCase{-2, 3, -1},
        // Nothing to drop, and zero.
        AwayCase{7, 1, 7}, AwayCase{-7, 1, -7}, AwayCase{0, 10'000, 0},
        // Both ends of the signed range.
        AwayCase{most, 10'000, 922'337'203'685'478}, AwayCase{least, 10'000, -922'337'203'685'478},
        AwayCase{most, 2, std::int64_t{1} << 62}, AwayCase{least + 1, 2, -(std::int64_t{1} << 62)},
        AwayCase{least, 2, -(std::int64_t{1} << 62)}),
    RowName());

// ---- An amount that shows as zero has no sign -------------------------------------------------

// Negatives with a plain minus in front, so the sign shows wherever it is written.
calc::MoneyFormat minusInFront() {
    calc::MoneyFormat f = formats::unitedStates();
    f.negative =
        calc::SignLayout{true, calc::SymbolSpacing::None, calc::SignPosition::BeforeAll, "-"};
    return f;
}

struct ZeroCase {
    std::int64_t units;
    int digits;
    std::string text;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const ZeroCase& c) {
    return os << c.units << " units with " << c.digits << " digits -> " << c.text;
}

std::string rowName(const ZeroCase& c) {
    return rows::nameOf(c.units) + "units_" + std::to_string(c.digits) + "digits";
}

class ZeroShowsWithoutSign : public testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroShowsWithoutSign, InBothMoneyTexts) {
    const ZeroCase& c = GetParam();
    const calc::MoneyTextOptions options{.digitsAfterDecimal = c.digits};
    const Currency amount = Currency::fromUnits(c.units);
    EXPECT_EQ(calc::moneyText(amount, options, minusInFront()), c.text);
    EXPECT_EQ(calc::MoneyWriter(minusInFront(), options).text(amount), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZeroShowsWithoutSign,
    testing::Values(
        // Just below the half of the last digit shown: zero, unsigned; at the half: signed.
        ZeroCase{-49, 2, "$0.00"}, ZeroCase{-50, 2, "-$0.01"}, ZeroCase{-4, 3, "$0.000"},
        ZeroCase{-5, 3, "-$0.001"}, ZeroCase{-4'999, 0, "$0"}, ZeroCase{-5'000, 0, "-$1"},
        ZeroCase{-499, 1, "$0.0"}, ZeroCase{-500, 1, "-$0.1"},
        // Every stored digit shown: only zero itself shows as zero.
        ZeroCase{-1, 4, "-$0.0001"}, ZeroCase{-1, 6, "-$0.000100"}, ZeroCase{0, 4, "$0.0000"},
        // The positive side never has a sign.
        ZeroCase{49, 2, "$0.00"}, ZeroCase{50, 2, "$0.01"},
        // Both ends of the range.
        ZeroCase{least, 0, "-$922,337,203,685,478"}, ZeroCase{least, 2, "-$922,337,203,685,477.58"},
        ZeroCase{most, 0, "$922,337,203,685,478"}),
    RowName());

// ---- The walk over the group sizes ------------------------------------------------------------

struct GroupCase {
    std::vector<int> sizes;
    bool repeat;
    std::int64_t units;
    std::string text;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const GroupCase& c) {
    os << "sizes";
    for (const int size : c.sizes) {
        os << ' ' << size;
    }
    return os << (c.repeat ? " repeating, " : " once, ") << c.units << " units -> " << c.text;
}

std::string rowName(const GroupCase& c) {
    std::string name = "sizes";
    for (const int size : c.sizes) {
        name += "_" + rows::nameOf(std::int64_t{size});
    }
    return name + (c.repeat ? "_repeating_" : "_once_") + rows::nameOf(c.units) + "units";
}

class GroupWalk : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupWalk, InBothMoneyTexts) {
    const GroupCase& c = GetParam();
    calc::MoneyFormat format = formats::unitedStates();
    format.currencySymbol.clear();
    format.groupSizes = c.sizes;
    format.groupsRepeat = c.repeat;
    const calc::MoneyTextOptions options{.digitsAfterDecimal = 0};
    const Currency amount = Currency::fromUnits(c.units);
    EXPECT_EQ(calc::moneyText(amount, options, format), c.text);
    EXPECT_EQ(calc::MoneyWriter(format, options).text(amount), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GroupWalk,
    testing::Values(
        // The longest amount, 15 digits.
        GroupCase{{3}, true, most, "922,337,203,685,478"},
        GroupCase{{3}, false, most, "922337203685,478"},
        GroupCase{{3, 2}, true, most, "92,23,37,20,36,85,478"},
        GroupCase{{3, 2}, false, most, "9223372036,85,478"},
        GroupCase{{1, 2, 3}, false, most, "922337203,685,47,8"},
        GroupCase{{1}, true, most, "9,2,2,3,3,7,2,0,3,6,8,5,4,7,8"},
        GroupCase{{4}, true, most, "922,3372,0368,5478"},
        // A size of zero keeps the rest together; a first size of zero or less, or none, groups
        // nothing.
        GroupCase{{3, 0}, true, most, "922337203685,478"},
        GroupCase{{0}, true, most, "922337203685478"},
        GroupCase{{-1}, true, most, "922337203685478"},
        GroupCase{{}, true, most, "922337203685478"},
        // A group that reaches the first digit or beyond has no separator before it.
        GroupCase{{14}, true, most, "9,22337203685478"},
        GroupCase{{15}, true, most, "922337203685478"},
        GroupCase{{18}, true, most, "922337203685478"},
        GroupCase{{127}, true, most, "922337203685478"},
        // The shortest amounts.
        GroupCase{{3}, true, 9'990'000, "999"}, GroupCase{{3}, true, 10'000'000, "1,000"},
        GroupCase{{1}, true, 70'000, "7"}, GroupCase{{1}, true, 0, "0"},
        GroupCase{{1}, true, 1'000'000, "1,0,0"}),
    RowName());

} // namespace
