/*
 * Checks how a typed text is read as a number: how far reading gets, why it stops, and which hours
 * and sales follow from the result. A single reading carries the number, the byte offset reached
 * and the reason for stopping, and the hours and sales are derived from that reading without going
 * back to the text. Most checks therefore compare two routes to one value, the reading against
 * numberFromText, hoursFromNumber or currencyFromNumber. The last test goes the other way, from a
 * double to plain decimal text and back.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "calc/calc.h"

namespace {

using calc::StopReason;

// Where the reading rule stops in each kind of text, and why: what the window's note and the
// command-line program's errors word.
TEST(FigureReading, SaysWhereAndWhyReadingStopped) {
    struct Case {
        std::string text;
        // A byte offset, not a count of characters. Blanks that were passed over count: "1.2 .3"
        // stops at 4, on the second period, and "   " at 3.
        std::size_t end;
        bool found;
        StopReason stop;
        // The code point that stopped the reading. It is 0 when nothing did and when the bytes are
        // not valid UTF-8, but also for an embedded NUL, so only the stop reason tells these
        // apart.
        char32_t character;
        double number;
    };
    // Some literals are split in two because a hex or octal escape would swallow the digits after
    // it: "\xa0" followed by 345 has to end before the 3. The text with a NUL inside passes its
    // length of 4, since a string built from the bare pointer would end at the NUL.
    const Case cases[] = {
        {"12345.67", 8, true, StopReason::None, 0, 12345.67},
        {" 1 5e2 ", 7, true, StopReason::None, 0, 1500},
        {"8.", 2, true, StopReason::None, 0, 8},
        {"&H1F", 4, true, StopReason::None, 0, 31},
        {"", 0, false, StopReason::Empty, 0, 0},
        {"   ", 3, false, StopReason::NoNumber, 0, 0},
        {"-", 1, false, StopReason::NoNumber, 0, 0},
        {"&H", 2, false, StopReason::NoNumber, 0, 0},
        {"12,345.67", 2, true, StopReason::Comma, U',', 12},
        {"12.34.56", 5, true, StopReason::SecondPeriod, U'.', 12.34},
        {"1.2 .3", 4, true, StopReason::SecondPeriod, U'.', 1.2},
        // After an exponent no period can stand, though none was read before it.
        {"1e5.", 3, true, StopReason::Period, U'.', 100000},
        {"&H1.5", 3, true, StopReason::Period, U'.', 1},
        {"40:30", 2, true, StopReason::Colon, U':', 40},
        {"$5", 0, false, StopReason::CurrencySign, U'$', 0},
        {"5\xe2\x82\xac", 1, true, StopReason::CurrencySign, U'\u20ac', 5},
        {"\xef\xbc\x91\xef\xbc\x92", 0, false, StopReason::OtherDigit, U'\uff11', 0},
        {"1\xd9\xa3", 1, true, StopReason::OtherDigit, U'\u0663', 1},
        {"12\xc2\xa0"
         "345",
         2, true, StopReason::OtherSpace, U'\u00a0', 12},
        {"\xe2\x80\x83"
         "5",
         0, false, StopReason::OtherSpace, U'\u2003', 0},
        {"12\xe2\x80\x8b", 2, true, StopReason::Invisible, U'\u200b', 12},
        {std::string("12\0"
                     "3",
                     4),
         2, true, StopReason::Invisible, U'\0', 12},
        {"1\r", 1, true, StopReason::Invisible, U'\r', 1},
        {"5\xe2\x80\xa8", 1, true, StopReason::Invisible, U'\u2028', 5},
        {"\xcc\x81"
         "5",
         0, false, StopReason::CombiningMark, U'\u0301', 0},
        {"5\xcc\x81", 1, true, StopReason::CombiningMark, U'\u0301', 5},
        {"abc", 0, false, StopReason::Letter, U'a', 0},
        {"1e", 1, true, StopReason::Letter, U'e', 1},
        {"7\xd0\x96", 1, true, StopReason::Letter, U'\u0416', 7},
        {"12%", 2, true, StopReason::OtherCharacter, U'%', 12},
        {"-(5)", 1, false, StopReason::OtherCharacter, U'(', 0},
        {"12\xff", 2, true, StopReason::NotUtf8, 0, 12},
        {"12\xc3", 2, true, StopReason::NotUtf8, 0, 12},         // cut short
        {"12\xc0\xb1", 2, true, StopReason::NotUtf8, 0, 12},     // overlong
        {"12\xed\xa0\x80", 2, true, StopReason::NotUtf8, 0, 12}, // a surrogate
        {std::string(100'000, '7') + "x", 100'000, true, StopReason::Letter, U'x', 0},
    };
    for (const Case& c : cases) {
        const calc::FigureReading reading = calc::readFigure(c.text);
        // Keeps a failure message short for the row of 100,001 bytes.
        const std::string shown = c.text.substr(0, 20);
        EXPECT_EQ(reading.end, c.end) << '"' << shown << '"';
        EXPECT_EQ(reading.found, c.found) << '"' << shown << '"';
        EXPECT_EQ(reading.stop, c.stop) << '"' << shown << '"';
        EXPECT_EQ(reading.stopCharacter, c.character) << '"' << shown << '"';
        // An empty text is not whole either: its reason is Empty, not None.
        EXPECT_EQ(reading.whole(), c.stop == StopReason::None) << '"' << shown << '"';
        // Holds for rows without a number too, where both sides give 0.
        EXPECT_EQ(reading.number(), calc::numberFromText(c.text)) << '"' << shown << '"';
        // The long row is only held to agree with numberFromText; the number in its table entry is
        // not compared.
        if (c.text.size() < 100) {
            EXPECT_EQ(reading.number(), c.number) << '"' << shown << '"';
        }
    }
}

// The hours and sales of a reading are what the rules give for the number it read, for typed
// figures of every length of fraction the exact path takes (three decimals among them) and for
// texts only the general reader reads.
TEST(FigureReading, HoursAndSalesFollowTheNumberRead) {
    struct Case {
        const char* text;
        std::int16_t hours;
        std::int64_t salesUnits;
    };
    const Case cases[] = {
        {"2.5", 2, 25'000},
        {"3.5", 4, 35'000},
        {"2.500", 2, 25'000},
        {"3.500", 4, 35'000},
        {"2.501", 3, 25'010},
        {"-2.499", -2, -24'990},
        {"1.234", 1, 12'340},
        {"0.0625", 0, 625},
        {"7.00005", 7, 70'000}, // five decimals: the double, then halves to even
        {"7.00015", 7, 70'001}, // its double lies below the half unit
        {"1 2.345", 12, 123'450},
        {"37,5", 37, 370'000},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const calc::FigureReading reading = calc::readFigure(c.text);
        EXPECT_EQ(calc::hoursFromReading(reading), c.hours) << c.text;
        // The table pins the value, and this pins the agreement with the route through the double.
        // "2.5" has to give 2 both ways, so a shortcut for typed figures may not round
        // differently.
        EXPECT_EQ(calc::hoursFromReading(reading), calc::hoursFromNumber(reading.number()))
            << c.text;
        EXPECT_EQ(calc::salesFromReading(reading).units(), c.salesUnits) << c.text;
        EXPECT_EQ(calc::salesFromReading(reading), calc::currencyFromNumber(reading.number()))
            << c.text;
    }
    // 32767.5 is a tie between 32767 and 32768; the even one is 32768, which does not fit in 16
    // bits.
    EXPECT_THROW(static_cast<void>(calc::hoursFromReading(calc::readFigure("32767.5"))),
                 calc::OverflowError);
    // Caught by hand because the exception's subject and accepted range are checked as well.
    // Without the ADD_FAILURE, a call that returned normally would pass unnoticed.
    try {
        static_cast<void>(calc::salesFromReading(calc::readFigure("1e20")));
        ADD_FAILURE() << "1e20 in sales does not overflow";
    } catch (const calc::OverflowError& error) {
        EXPECT_EQ(error.subject(), calc::OverflowSubject::Sales);
        EXPECT_EQ(error.accepted(), calc::salesRange);
    }
}

// The number written back as a plain decimal reads as the same double.
TEST(FigureReading, PlainDecimalReadsBackToTheNumber) {
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {12, "12"},
        {12.345, "12.345"},
        {-0.5, "-0.5"},
        {5e-7, "0.0000005"},
        {-0.0, "0"},
        {1e21, "1000000000000000000000"},
        {922337203685477.5, "922337203685477.5"},
        {0.1, "0.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc::plainDecimal(c.number), c.text);
        // For -0.0 the text is "0", which reads back as positive zero; the comparison still holds
        // because the two zeros compare equal, so the sign is not preserved.
        EXPECT_EQ(calc::numberFromText(calc::plainDecimal(c.number)), c.number);
    }
    // The smallest positive double. Written without an exponent it needs 323 zeros after the
    // period before its first other digit, so a short fixed buffer would not do.
    const double tiny = 4.9406564584124654e-324;
    EXPECT_EQ(calc::numberFromText(calc::plainDecimal(tiny)), tiny);
    // 1e999 is beyond the range of a double and reads as infinity; only its text is checked here,
    // not a way back.
    EXPECT_EQ(calc::plainDecimal(calc::numberFromText("1e999")), "inf");
}

} // namespace
