#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "formats.h"

namespace {

using calc::Currency;

// The whole path the Calculate command takes: two texts in, the bonus text out.
struct BonusCase {
    std::string hours;
    std::string sales;
    std::int64_t bonusUnits;
    std::string text; // United States regional settings
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const BonusCase& c) {
    return os << c.hours << " hours, " << c.sales << " sales -> " << c.text;
}

std::string rowName(const BonusCase& c) {
    return "hours" + rows::nameOf(c.hours) + "_sales" + rows::nameOf(c.sales);
}

class BonusFromTexts : public testing::TestWithParam<BonusCase> {};

TEST_P(BonusFromTexts, ThreeRoundingsThenMoneyText) {
    const auto& c = GetParam();
    const Currency bonus = calc::bonus(calc::hoursFromText(c.hours), calc::salesFromText(c.sales));
    EXPECT_EQ(bonus.units(), c.bonusUnits) << c.hours << " hours, " << c.sales << " sales";
    EXPECT_EQ(calc::bonusText(bonus, formats::unitedStates()), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BonusFromTexts,
    testing::Values(
        BonusCase{"", "", 0, "$0.00"}, BonusCase{"40", "10000", 500'000, "$50.00"},
        BonusCase{"37", "12345.67", 570'987, "$57.10"}, BonusCase{"160", "1000", 200'000, "$20.00"},
        BonusCase{"1", "1", 1, "$0.00"}, // 1.25 units round to 1
        BonusCase{"320", "1000", 400'000, "$40.00"},
        BonusCase{"7.5", "1600", 16'000, "$1.60"}, // 8 hours
        BonusCase{"8.5", "1600", 16'000, "$1.60"}, // 8 hours
        BonusCase{"160", "1,500", 200, "$0.02"},   // 1 of sales
        BonusCase{"160", "1 500", 300'000, "$30.00"}, BonusCase{"160", "$1500", 0, "$0.00"},
        BonusCase{"-40", "10000", -500'000, "($50.00)"}, BonusCase{"abc", "10000", 0, "$0.00"},
        BonusCase{"160", "-10000", -2'000'000, "($200.00)"},
        // The share of 0.0025 is a tie at 12.5 units: it goes to 12.
        BonusCase{"160", "0.0625", 12, "$0.00"},
        // The share 18446744073709.54 is no double: the nearest is 0.0009 below it.
        BonusCase{"160", "922337203685477", 184'467'440'737'095'391, "$18,446,744,073,709.54"},
        // share * (hours / 160): 20887.128 * 0.55625 is 116,184,649.50000001 units, up to
        // $11,618.47; share * hours / 160 lands just below the half and shows $11,618.46.
        BonusCase{"89", "1044356.4019", 116'184'650, "$11,618.47"}),
    RowName());

TEST(Bonus, SalesWithMoreThanFourDecimalsRoundHalvesToEven) {
    EXPECT_EQ(calc::salesFromText("0.03125").units(), 312);
    EXPECT_EQ(calc::salesFromText("0.09375").units(), 938);
}

TEST(Bonus, OverflowInEachStepNamesTheStep) {
    const auto subjectOf = [](auto step) {
        try {
            (void)step();
        } catch (const calc::OverflowError& e) {
            return std::optional(e.subject());
        }
        return std::optional<calc::OverflowSubject>();
    };
    using calc::OverflowSubject;
    EXPECT_EQ(subjectOf([] { return calc::hoursFromText("40000"); }), OverflowSubject::Hours);
    EXPECT_EQ(subjectOf([] { return calc::hoursFromText("32767.5"); }), OverflowSubject::Hours);
    EXPECT_EQ(subjectOf([] { return calc::salesFromText("1e15"); }), OverflowSubject::Sales);
    EXPECT_EQ(subjectOf([] { return calc::salesFromText("1e999"); }), OverflowSubject::Sales);
    EXPECT_EQ(subjectOf([] { return calc::salesFromText("-1e20"); }), OverflowSubject::Sales);
    // The share of the largest sales fits; scaled by 32767 / 160 it does not.
    const Currency most = Currency::fromUnits(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(subjectOf([&] { return calc::bonus(160, most); }), std::nullopt);
    EXPECT_EQ(subjectOf([&] { return calc::bonus(32767, most); }), OverflowSubject::Bonus);
    EXPECT_EQ(subjectOf([&] { return calc::bonus(-32768, most); }), OverflowSubject::Bonus);
}

// Whole multiples of 160 hours scale the share exactly (below 2^38, where the share's double
// holds every stored unit): a change to the base of 160 hours or to the roundings shows here.
TEST(Bonus, WholeMultiplesOf160HoursScaleTheShare) {
    for (const std::int64_t salesUnits :
         {std::int64_t{1}, std::int64_t{12'345'678}, std::int64_t{-98'765'432'109},
          std::int64_t{250}, std::int64_t{13'000'000'000'000'000}}) {
        const Currency sales = Currency::fromUnits(salesUnits);
        const std::int64_t share = calc::multiply(sales, calc::bonusRate).units();
        EXPECT_EQ(calc::bonus(160, sales).units(), share) << salesUnits;
        EXPECT_EQ(calc::bonus(320, sales).units(), 2 * share) << salesUnits;
        EXPECT_EQ(calc::bonus(-160, sales).units(), -share) << salesUnits;
        EXPECT_EQ(calc::bonus(0, sales).units(), 0) << salesUnits;
    }
}

// The share is taken as the stored integer divided by 50; it must be what the general product
// with the rate gives, ties (25 units past a multiple of 50) and both ends of the range included,
// for hours that keep the share as it is and hours that scale it.
TEST(Bonus, ShareIsTheRoundedProductWithTheRate) {
    std::vector<std::int64_t> sales{0,
                                    1,
                                    -1,
                                    24,
                                    25,
                                    26,
                                    75,
                                    125,
                                    -25,
                                    -75,
                                    -125,
                                    49,
                                    50,
                                    51,
                                    std::numeric_limits<std::int64_t>::max(),
                                    std::numeric_limits<std::int64_t>::min(),
                                    std::numeric_limits<std::int64_t>::min() + 25};
    std::mt19937_64 random(50);
    for (int i = 0; i < 20'000; ++i) {
        const auto units = static_cast<std::int64_t>(random() >> (1 + random() % 63));
        const std::int64_t tie = units - units % 50 - 25;
        sales.insert(sales.end(), {units, -units, tie, -tie});
    }
    for (const int typed : {160, 1, 37, 89, -40, 32767, -32768}) {
        const auto hours = static_cast<std::int16_t>(typed);
        int differences = 0;
        for (const std::int64_t units : sales) {
            const Currency amount = Currency::fromUnits(units);
            std::optional<std::int64_t> general;
            try {
                const double share =
                    calc::numberFromCurrency(calc::multiply(amount, calc::bonusRate));
                general = calc::currencyFromNumber(share * (hours / calc::hoursBase)).units();
            } catch (const calc::OverflowError&) {
            }
            std::optional<std::int64_t> got;
            try {
                got = calc::bonus(hours, amount).units();
            } catch (const calc::OverflowError&) {
            }
            if (got != general && ++differences <= 3) {
                ADD_FAILURE() << hours << " hours, " << units
                              << " units of sales: " << testing::PrintToString(got)
                              << ", by the general product " << testing::PrintToString(general);
            }
        }
    }
}

} // namespace
