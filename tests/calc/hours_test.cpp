/*
 * Checks the rounding of a double to a 16-bit count of hours, halves to even, and the exception
 * for numbers that do not fit. The table holds the accepted numbers up to both edges of the range,
 * and the second test starts just past them.
 */
#include <cstdint>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "formats.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct HoursCase {
    double number;
    std::int16_t hours;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const HoursCase& c) {
    return os << c.number << " -> " << c.hours;
}

std::string rowName(const HoursCase& c) {
    return rows::nameOf(c.number);
}

class HoursFromNumber : public testing::TestWithParam<HoursCase> {};

TEST_P(HoursFromNumber, RoundsHalvesToEven) {
    EXPECT_EQ(calc::hoursFromNumber(GetParam().number), GetParam().hours) << GetParam().number;
}

// 0.49999999999999994 catches rounding done by adding 0.5 and taking the floor: that sum rounds to
// 1.0 and would give 1. -32768.5 is a tie that goes to the even -32768 and so still fits.
INSTANTIATE_TEST_SUITE_P(Table, HoursFromNumber,
                         testing::Values(HoursCase{7.5, 8}, HoursCase{8.5, 8}, HoursCase{-2.5, -2},
                                         HoursCase{-3.5, -4}, HoursCase{0.49999999999999994, 0},
                                         HoursCase{37.0, 37}, HoursCase{-0.0, 0},
                                         HoursCase{32767.4, 32767}, HoursCase{-32768.5, -32768},
                                         HoursCase{1e-300, 0}),
                         RowName());

TEST(HoursFromNumber, OverflowOutsideSixteenBitsNamesTheHours) {
    // The edges are not symmetric: 32767.5 goes to the even 32768 and overflows, while on the
    // negative side overflow begins only beyond -32768.5.
    for (const double number : {32767.5, 40000.0, -32768.51, -32769.0, 1e300, inf, -inf,
                                std::numeric_limits<double>::quiet_NaN()}) {
        try {
            (void)calc::hoursFromNumber(number);
            ADD_FAILURE() << number << " gave no overflow";
        } catch (const calc::OverflowError& e) {
            EXPECT_EQ(e.subject(), calc::OverflowSubject::Hours) << number;
            EXPECT_EQ(e.accepted(), calc::hoursRange) << number;
        }
    }
}

} // namespace
