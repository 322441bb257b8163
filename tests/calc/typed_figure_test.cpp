#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calc.h"

namespace {

// The usual typed figure takes exact integer paths: for the number, the sales and the hours. Each
// must give what the general path gives, the full reader and the conversions through a double.
// A blank in front changes no reading (blanks are dropped) and keeps a text off the integer
// paths, so the general path's result is that of the same text behind a blank.

std::optional<std::int64_t> salesUnits(const std::string& text) {
    try {
        return calc::salesFromText(text).units();
    } catch (const calc::OverflowError&) {
        return std::nullopt;
    }
}

std::optional<std::int64_t> generalSalesUnits(const std::string& text) {
    try {
        return calc::currencyFromNumber(calc::numberFromText(" " + text)).units();
    } catch (const calc::OverflowError&) {
        return std::nullopt;
    }
}

std::optional<int> hours(const std::string& text) {
    try {
        return calc::hoursFromText(text);
    } catch (const calc::OverflowError&) {
        return std::nullopt;
    }
}

std::optional<int> generalHours(const std::string& text) {
    try {
        return calc::hoursFromNumber(calc::numberFromText(" " + text));
    } catch (const calc::OverflowError&) {
        return std::nullopt;
    }
}

// Where the integer paths must hand over to the general one, or round exactly as it does.
const char* const edges[] = {
    // Zeros and signs, negative zero included.
    "0", "-0", "+0", "-0.0000", "0.", ".0", "-.5", "5.", "007", "-00.50",
    // 19 and 20 significant digits, with and without a period.
    "1234567890123456789", "12345678901234567890", "999999999999999999.9", "9999999999999999999",
    "99999999999999999999", "-9223372036854775808", "0.000000000000000001", "0.0000000000000000001",
    "18446744073709551615", "18446744073709551616",
    // Four and five decimals; ties at the fifth go to even.
    "0.0001", "0.00005", "0.00015", "0.00025", "1.23455", "-0.00005", "12345.6789", "12345.67891",
    // Half hours and the ends of the hours range.
    "0.5", "1.5", "2.5", "-0.5", "-1.5", "32766.5", "32767.4999", "32767.5", "32767.49999",
    "-32768.5", "-32768.5001", "-32769.5", "32768", "40000", "99999", "-40000.0001",
    // 2^39, where the sales leave the integer path, and the ends of the Currency range.
    "549755813887.9999", "549755813888", "549755813888.0001", "-549755813888", "549755813887.99995",
    "922337203685477.5807", "922337203685477.5808", "922337203685477.5625", "922337203685477.5626",
    "-922337203685477.5808", "-922337203685477.5809", "9007199254740993", "9007199254740993.5",
    // What ends a figure, and what continues it.
    "12abc", "1,500", "1.2.3", "37 ", "37 5", "37e2", "37E", "3d1", "3D-1", "37\t1", "37\n1", "-",
    "+", ".", "", "--1", "+-1", "1e", "12345.67x", "&H10", "1..5",
    // Huge exponents.
    "1e400", "-1e-400", "1e99999999999999999999", "0.5e-99999999999999999999"};

std::vector<std::string> figures() {
    std::vector<std::string> all(std::begin(edges), std::end(edges));
    std::mt19937_64 random(20261218);
    const char* const signs[] = {"", "", "-", "+"};
    const char* const tails[] = {"", "", "", "x", " 5", "e3", ",5", ".5", "E-2"};
    for (int i = 0; i < 20'000; ++i) {
        const auto digits = 1 + static_cast<int>(random() % 21);
        std::string number;
        for (int d = 0; d < digits; ++d) {
            // Mostly nines and zeros near the ends, where a carry or a tie decides.
            const auto kind = random() % 4;
            number += kind == 0 ? '9' : kind == 1 ? '0' : static_cast<char>('0' + random() % 10);
        }
        const auto period = random() % (static_cast<unsigned>(digits) + 3);
        if (period <= static_cast<unsigned>(digits)) {
            number.insert(period, ".");
        }
        all.push_back(signs[random() % 4] + number + tails[random() % 9]);
    }
    return all;
}

TEST(TypedFigures, ReadAsTheGeneralPathReadsThem) {
    int differences = 0;
    for (const std::string& text : figures()) {
        const double fast = calc::numberFromText(text);
        const double general = calc::numberFromText(" " + text);
        if (std::bit_cast<std::uint64_t>(fast) != std::bit_cast<std::uint64_t>(general)) {
            ADD_FAILURE() << '"' << text << "\": " << fast << ", general path " << general;
            ++differences;
        }
        if (salesUnits(text) != generalSalesUnits(text)) {
            ADD_FAILURE() << "sales \"" << text
                          << "\": " << testing::PrintToString(salesUnits(text))
                          << " units, general path "
                          << testing::PrintToString(generalSalesUnits(text));
            ++differences;
        }
        if (hours(text) != generalHours(text)) {
            ADD_FAILURE() << "hours \"" << text << "\": " << testing::PrintToString(hours(text))
                          << ", general path " << testing::PrintToString(generalHours(text));
            ++differences;
        }
        ASSERT_LT(differences, 10) << "stopping here";
    }
}

} // namespace
