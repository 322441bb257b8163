#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "formats.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct ReadCase {
    std::string text;
    double number;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const ReadCase& c) {
    return os << '"' << c.text.substr(0, 40) << "\" -> " << c.number;
}

std::string rowName(const ReadCase& c) {
    return rows::nameOf(c.text);
}

class NumberFromText : public testing::TestWithParam<ReadCase> {};

TEST_P(NumberFromText, ReadsByTheProgramsRule) {
    const double got = calc::numberFromText(GetParam().text);
    EXPECT_EQ(got, GetParam().number) << "text \"" << GetParam().text << '"';
    EXPECT_EQ(std::signbit(got), std::signbit(GetParam().number)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Decimal, NumberFromText,
                         testing::Values(ReadCase{"", 0.0}, ReadCase{"   ", 0.0},
                                         ReadCase{"37", 37.0}, ReadCase{"12345.67", 12345.67},
                                         ReadCase{"+3", 3.0}, ReadCase{"-2.5", -2.5},
                                         ReadCase{".5", 0.5}, ReadCase{"5.", 5.0},
                                         ReadCase{"-0", -0.0}, ReadCase{"007", 7.0},
                                         ReadCase{"0.000123", 0.000123}),
                         RowName());

INSTANTIATE_TEST_SUITE_P(
    BlanksAreDropped, NumberFromText,
    testing::Values(ReadCase{"1 500", 1500.0}, ReadCase{" \t\n42", 42.0},
                    ReadCase{"1\t2\n3", 123.0}, ReadCase{"- 5", -5.0}, ReadCase{"1 e 3", 1000.0},
                    ReadCase{"1 . 5", 1.5},
                    // Only blank, tab and line feed are dropped: a carriage return ends it.
                    ReadCase{"1\r2", 1.0},
                    ReadCase{std::string("1\0"
                                         "2",
                                         3),
                             1.0}),
    RowName());

INSTANTIATE_TEST_SUITE_P(ReadingStops, NumberFromText,
                         testing::Values(ReadCase{"1,500", 1.0}, ReadCase{"$100", 0.0},
                                         ReadCase{"abc", 0.0}, ReadCase{"12abc", 12.0},
                                         ReadCase{"--1", 0.0}, ReadCase{"+-1", 0.0},
                                         ReadCase{"-", 0.0}, ReadCase{".", 0.0},
                                         ReadCase{"1.2.3", 1.2}, ReadCase{"1e", 1.0},
                                         ReadCase{"1e+", 1.0}, ReadCase{"2Dx", 2.0},
                                         ReadCase{"3,14", 3.0},
                                         ReadCase{"\xe2\x82\xac"
                                                  "5",
                                                  0.0}),
                         RowName());

INSTANTIATE_TEST_SUITE_P(Exponent, NumberFromText,
                         testing::Values(ReadCase{"1e3", 1000.0}, ReadCase{"1E3", 1000.0},
                                         ReadCase{"1D3", 1000.0}, ReadCase{"1d-2", 0.01},
                                         ReadCase{"2.5e+1", 25.0}, ReadCase{"1e308", 1e308},
                                         ReadCase{"1e309", inf}, ReadCase{"-1e400", -inf},
                                         ReadCase{"1e-400", 0.0}, ReadCase{"-1e-400", -0.0},
                                         ReadCase{"4.9e-324", 4.9e-324},
                                         ReadCase{"1e99999999999999999999999", inf},
                                         ReadCase{"1e-99999999999999999999999", 0.0},
                                         ReadCase{"0e99999999999999999999999", 0.0}),
                         RowName());

INSTANTIATE_TEST_SUITE_P(
    HexAndOctal, NumberFromText,
    testing::Values(ReadCase{"&HFF", 255.0}, ReadCase{"&hff", 255.0}, ReadCase{"&O17", 15.0},
                    ReadCase{"&o17", 15.0}, ReadCase{"& H 1 0", 16.0}, ReadCase{"&H", 0.0},
                    ReadCase{"&O8", 0.0}, ReadCase{"&H1G", 1.0}, ReadCase{"&X1", 0.0},
                    ReadCase{"&17", 0.0}, ReadCase{"-&H10", 0.0}, ReadCase{"&H7FFF", 32767.0},
                    // 2^53 + 1 is a tie between 2^53 and 2^53 + 2: even wins.
                    ReadCase{"&H20000000000001", 0x1p53}, ReadCase{"&H20000000000003", 0x1p53 + 4},
                    ReadCase{"&H0000000000000000000000000000000000000010", 16.0},
                    ReadCase{"&O1777777777777777777777", 0x1p64},
                    ReadCase{"&H" + std::string(300, 'F'), inf}),
    RowName());

TEST(NumberFromText, LongTextsReadExactly) {
    // A megabyte of digits is far past the double range, zeros in front change nothing, and a
    // single nonzero digit a megabyte behind a tie still decides it.
    EXPECT_EQ(calc::numberFromText(std::string(1 << 20, '9')), inf);
    EXPECT_EQ(calc::numberFromText(std::string(1 << 20, '0') + "12.5"), 12.5);
    EXPECT_EQ(calc::numberFromText("0." + std::string(1 << 20, '0') + "1e1048577"), 1.0);
    EXPECT_EQ(calc::numberFromText(std::string(1 << 20, ' ') + "7"), 7.0);
    const std::string tie = "9007199254740993"; // 2^53 + 1: halfway, goes down to even
    EXPECT_EQ(calc::numberFromText(tie), 0x1p53);
    EXPECT_EQ(calc::numberFromText(tie + std::string(1 << 20, '0') + "e-1048576"), 0x1p53);
    EXPECT_EQ(calc::numberFromText(tie + "." + std::string(1 << 20, '0') + "1"), 0x1p53 + 2);
}

// Past its first 800 significant digits the reader only counts the digits and notes whether one
// is nonzero, many bytes at a time. Each row puts the block edges, the blanks and the one nonzero
// digit where a miscounted, missed or misplaced digit changes the result.
TEST(NumberFromText, DigitsPastTheKeptOnesCountExactly) {
    // 2^53 + 1, halfway between two doubles, filled to 800 significant digits.
    const std::string tie = "9007199254740993";
    const std::string zeros(784, '0');
    constexpr std::size_t none = std::string::npos;
    struct Case {
        std::size_t length;     // of the filler after the 800 digits
        std::size_t blankEvery; // 0: no blanks
        std::size_t nonzeroAt;  // where the filler holds a 1, or none
    };
    const Case cases[] = {
        {0, 0, none},
        {1, 0, none},
        {1, 0, 0},
        {15, 0, 14},
        {16, 0, none},
        {16, 0, 15},
        {17, 0, 16},
        {31, 3, 7},
        {4079, 4, none},
        {4080, 0, 4079},
        {4081, 7, 4080},
        {4096 * 16, 5, none},
        {4096 * 16, 2, 0},
        {4096 * 16 + 9, 4, 4096 * 16 + 8},
        {100'000, 0, 55'555},
    };
    const char blanks[] = {' ', '\t', '\n'};
    for (const Case& c : cases) {
        std::string filler;
        std::int64_t integerDigits = static_cast<std::int64_t>(zeros.size());
        for (std::size_t i = 0; i < c.length; ++i) {
            if (c.blankEvery != 0 && i % c.blankEvery == c.blankEvery - 1 && i != c.nonzeroAt) {
                filler += blanks[i % 3];
            } else {
                filler += i == c.nonzeroAt ? '1' : '0';
                ++integerDigits;
            }
        }
        // Any nonzero digit past the tie breaks it upwards; without one it goes to even.
        const double expected = c.nonzeroAt == none ? 0x1p53 : 0x1p53 + 2;
        const std::string where =
            "filler of " + std::to_string(c.length) + ", nonzero at " + std::to_string(c.nonzeroAt);
        // In the integer part every digit counts towards the exponent, which the written one
        // takes back exactly.
        EXPECT_EQ(calc::numberFromText(tie + zeros + filler + "e-" + std::to_string(integerDigits)),
                  expected)
            << where;
        EXPECT_EQ(calc::numberFromText(tie + "." + zeros + filler), expected) << where;
        // Reading stops at a character that cannot continue the number, wherever it stands.
        for (const char* stop : {"x1", "\r1", ",1", "..1"}) {
            EXPECT_EQ(calc::numberFromText(tie + "." + zeros + filler + stop), expected)
                << where << ", then " << stop;
        }
    }
}

} // namespace

// How far reading goes decides what the window tells the user was read: each row's `end` is the
// offset of the first character left unread, and the typed figures users meet elsewhere are
// among them.
TEST(NumberExtent, EndsWhereReadingStops) {
    struct Case {
        std::string text;
        std::size_t end;
        bool found;
    };
    const Case cases[] = {
        {"", 0, false},
        {"   ", 3, false},
        {"12345.67", 8, true},
        {"12345.67  ", 10, true},
        {" 1 500 ", 7, true},
        {"12,345.67", 2, true},
        {"$12,345.67", 0, false},
        {"12.345,67", 6, true},
        {"40:30", 2, true},
        {"abc", 0, false},
        {"-abc", 1, false},
        {"- 5x", 3, true},
        {".", 1, false},
        {"1.2.3", 3, true},
        {"5.", 2, true},
        // An exponent letter without digits is not read, with or without its sign.
        {"1e", 1, true},
        {"1e+", 1, true},
        {"1 e 3", 5, true},
        {"2Dx", 1, true},
        {"&H", 2, false},
        {"&H1G", 3, true},
        {"&X1", 1, false},
        {std::string("12\0" "3", 4), 2, true},
        {"12\xe2\x80\x8b", 2, true},                    // a zero-width space ends it
        {"\xef\xbc\x91\xef\xbc\x92", 0, false},         // full-width digits are no digits
        {std::string(100'000, '7') + "x", 100'000, true}, // past the kept digits
    };
    for (const Case& c : cases) {
        const calc::NumberExtent extent = calc::numberExtent(c.text);
        EXPECT_EQ(extent.end, c.end) << '"' << c.text.substr(0, 20) << '"';
        EXPECT_EQ(extent.found, c.found) << '"' << c.text.substr(0, 20) << '"';
    }
}
