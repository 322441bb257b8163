/*
 * Pins the arithmetic of an amount stored as a 64-bit count of ten-thousandths: conversion from a
 * double, the product of two amounts, and conversion back to a double. Two suites are tables,
 * where a row type feeds a TEST_P, its operator<< prints the row and its rowName names the test.
 * Conversion from a double and multiplication follow one rule, which the rows probe at its edges:
 * take the exact result, round it once with halves to even, and throw OverflowError if it does not
 * fit. Overflow has tests of its own, since there an exception is expected in place of a value.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "formats.h"

namespace {

using calc::Currency;
using calc::OverflowError;

constexpr std::int64_t maxUnits = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t minUnits = std::numeric_limits<std::int64_t>::min();

struct FromNumberCase {
    double number;
    std::int64_t units;
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the namespace
// of the row type; without it a row would be printed as raw bytes.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const FromNumberCase& c) {
    return os << c.number << " -> " << c.units;
}

std::string rowName(const FromNumberCase& c) {
    return rows::nameOf(c.number);
}

class CurrencyFromNumber : public testing::TestWithParam<FromNumberCase> {};

TEST_P(CurrencyFromNumber, RoundsTheExactProductHalvesToEven) {
    EXPECT_EQ(calc::currencyFromNumber(GetParam().number).units(), GetParam().units)
        << "number " << GetParam().number;
}

// 59.68535 shows the cost of rounding twice: a tie at 596,853.5 would go to the even 596,854, but
// the double lies just below it, so 596,853 is right. At the top of the range neighbouring doubles
// are 0.125 apart: 922337203685477.5 still fits, while the next one, ending in .625, gives
// 9,223,372,036,854,776,250 units, above the maximum that ends in 775,807.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyFromNumber,
    testing::Values(FromNumberCase{0.0, 0}, FromNumberCase{-0.0, 0}, FromNumberCase{0.02, 200},
                    FromNumberCase{12345.67, 123'456'700},
                    // Exact ties: 312.5 and 937.5 units go to the even neighbour.
                    FromNumberCase{0.03125, 312}, FromNumberCase{0.09375, 938},
                    FromNumberCase{-0.03125, -312}, FromNumberCase{-0.09375, -938},
                    // The doubles nearest these decimals lie just off the tie: rounding the
                    // product first to a double would see a tie and pick the wrong side.
                    FromNumberCase{0.00005, 1}, FromNumberCase{59.68535, 596'853},
                    FromNumberCase{6.61725, 66'173}, FromNumberCase{-59.68535, -596'853},
                    FromNumberCase{57.09872375, 570'987}, FromNumberCase{4.9e-324, 0},
                    FromNumberCase{-1e-300, 0},
                    // The largest doubles of either sign that still fit.
                    FromNumberCase{922337203685477.5, 9'223'372'036'854'775'000},
                    FromNumberCase{-922337203685477.5, -9'223'372'036'854'775'000}),
    RowName());

TEST(CurrencyFromNumberOverflow, OutsideTheRangeAndNonFiniteValues) {
    // NaN compares false with any bound, so a check that only asks whether the number is above the
    // highest or below the lowest value would let it through.
    for (const double number :
         {922337203685477.625, -922337203685477.625, 1e15, -1e300,
          std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW((void)calc::currencyFromNumber(number), OverflowError) << number;
    }
}

struct ProductCase {
    std::int64_t a;
    std::int64_t b;
    std::int64_t units;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const ProductCase& c) {
    return os << c.a << " * " << c.b << " -> " << c.units;
}

std::string rowName(const ProductCase& c) {
    return rows::nameOf(c.a) + "_times_" + rows::nameOf(c.b);
}

class Multiply : public testing::TestWithParam<ProductCase> {};

TEST_P(Multiply, ExactProductRoundedToAUnitHalvesToEven) {
    const auto [a, b, units] = GetParam();
    // Each row is run in both orders, so an extreme value is tried as the first and as the second
    // factor.
    EXPECT_EQ(calc::multiply(Currency::fromUnits(a), Currency::fromUnits(b)).units(), units);
    EXPECT_EQ(calc::multiply(Currency::fromUnits(b), Currency::fromUnits(a)).units(), units);
}

// Both factors carry a scale of 10,000, so the raw product is divided by 10,000 once: 75 * 200 =
// 15,000 is 1.5 units and goes to 2, and 125 * 200 = 25,000 is 2.5 units and goes to 2 as well. In
// the rows with 10,000, the amount 1, the raw product of an extreme value is far beyond 64 bits
// although the result fits, so a 64-bit intermediate would fail them.
INSTANTIATE_TEST_SUITE_P(
    Table, Multiply,
    testing::Values(ProductCase{123'456'700, 200, 2'469'134}, // 12345.67 * 0.02 = 246.9134
                    ProductCase{100'000'000, 200, 2'000'000}, // 10000 * 0.02 = 200
                    // A remainder of exactly 25 after dividing by 50 is a tie.
                    ProductCase{25, 200, 0}, ProductCase{75, 200, 2}, ProductCase{125, 200, 2},
                    ProductCase{-25, 200, 0}, ProductCase{-75, 200, -2}, ProductCase{26, 200, 1},
                    ProductCase{maxUnits, 200,
                                184'467'440'737'095'516}, // (2^63 - 1) / 50 = ...516.14
                    ProductCase{minUnits, 200, -184'467'440'737'095'516},
                    ProductCase{maxUnits, 10'000, maxUnits},
                    ProductCase{minUnits, 10'000, minUnits},
                    ProductCase{maxUnits, -10'000, -maxUnits}, ProductCase{0, minUnits, 0}),
    RowName());

TEST(MultiplyOverflow, ProductsOutsideTheRange) {
    // -10,000 units is the amount -1, and negating the smallest amount gives 2^63, one more than
    // maxUnits.
    EXPECT_THROW((void)calc::multiply(Currency::fromUnits(minUnits), Currency::fromUnits(-10'000)),
                 OverflowError);
    EXPECT_THROW((void)calc::multiply(Currency::fromUnits(maxUnits), Currency::fromUnits(10'001)),
                 OverflowError);
    EXPECT_THROW((void)calc::multiply(Currency::fromUnits(maxUnits), Currency::fromUnits(maxUnits)),
                 OverflowError);
}

TEST(NumberFromCurrency, RoundsOnceAcrossTheWholeRange) {
    EXPECT_EQ(calc::numberFromCurrency(Currency::fromUnits(2'469'134)), 246.9134);
    EXPECT_EQ(calc::numberFromCurrency(Currency::fromUnits(-1)), -0.0001);
    EXPECT_EQ(calc::numberFromCurrency(Currency::fromUnits(0)), 0.0);
    // Above 2^53 units double(units) / 10000 rounds twice and misses these by one ulp.
    EXPECT_EQ(calc::numberFromCurrency(Currency::fromUnits(7'943'358'587'594'035'674)),
              0x1.6938dd58cb75dp+49);
    EXPECT_EQ(calc::numberFromCurrency(Currency::fromUnits(-7'943'358'587'594'035'674)),
              -0x1.6938dd58cb75dp+49);
    EXPECT_EQ(calc::numberFromCurrency(Currency::fromUnits(3'440'657'713'167'308'026)),
              0x1.38ed0e1425fadp+48);
    // The exact value ends in .5807 and the nearest double in .625, which is above the range. The
    // largest amount therefore does not survive a round trip: currencyFromNumber throws for this
    // very double.
    EXPECT_EQ(calc::numberFromCurrency(Currency::fromUnits(maxUnits)), 922337203685477.625);
    EXPECT_EQ(calc::numberFromCurrency(Currency::fromUnits(minUnits)), -922337203685477.625);
}

TEST(CurrencyType, ComparesByItsStoredInteger) {
    // These are checked while compiling, so a break stops the build instead of failing a test;
    // they also require fromUnits and units to stay constexpr.
    static_assert(Currency::fromUnits(200).units() == 200);
    static_assert(Currency::fromUnits(-1) < Currency{});
    static_assert(!std::is_convertible_v<std::int64_t, Currency>, "no implicit conversion in");
    static_assert(!std::is_convertible_v<Currency, std::int64_t>, "no implicit conversion out");
    static_assert(!std::is_convertible_v<double, Currency>, "no implicit conversion from double");
    EXPECT_EQ(Currency::fromUnits(7), Currency::fromUnits(7));
    EXPECT_NE(Currency::fromUnits(7), Currency::fromUnits(-7));
}

} // namespace
