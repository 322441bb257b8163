#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/currency.h"

namespace calc {

// Why the reading rule (numberFromText) stopped where it did.
enum class StopReason : std::uint8_t {
    None,           // it read the whole text
    Empty,          // the text is empty
    NoNumber,       // it passed the whole text and found no number: blanks, a sign, "&H"
    Comma,          // a comma: "12,345.67"
    Period,         // a period where no period can stand: after an exponent ("1e5.")
    SecondPeriod,   // a period after the figure's own: "12.34.56"
    Colon,          // a colon: "40:30"
    CurrencySign,   // any currency sign: "$5", "5€"
    OtherDigit,     // a digit other than 0 to 9: "１", "٣"
    OtherSpace,     // a space other than the blank (tabs and line feeds are dropped too): U+00A0
    Invisible,      // a character with no shape: a control or format character (U+200B), an
                    // unassigned or private code point, a line or paragraph separator
    CombiningMark,  // a combining mark, which has nothing it could combine with in the number
    Letter,         // a letter of any script: "abc", "1e" (an exponent without digits)
    NotUtf8,        // bytes that are not UTF-8
    OtherCharacter, // anything else: punctuation, symbols
};

// What one reading of a text by the reading rule gives: the number, how far the rule read and why
// it stopped there. The window and the command-line program read each figure once and take the
// hours, the sales and what they tell the user from the same reading.
struct FigureReading {
    // The byte offset of the first character the rule does not read: the text's size where it
    // reads the whole text (blanks after the number count as read). Where no number stands at
    // the start, where reading gave up: past blanks, a sign, a period or an "&H" or "&O".
    std::size_t end = 0;
    // Whether a number stands at the start: a text without one reads as 0.
    bool found = false;
    StopReason stop = StopReason::Empty;
    // The character at `end`, where the reason is one of a character; otherwise 0.
    char32_t stopCharacter = 0;

    // Whether the rule read the whole text as a number.
    [[nodiscard]] bool whole() const noexcept { return stop == StopReason::None; }
    // The double the rule reads: numberFromText of the same text.
    [[nodiscard]] double number() const noexcept;

    // The reading's own record of the figure, for hoursFromReading and salesFromReading: the
    // figure as typed (`typed`) or the number the general reader gave.
    bool typed = false;
    bool negative = false;
    int decimals = 0;
    std::uint64_t digits = 0;
    double general = 0.0;
};

// Reads `text` (UTF-8) once by the reading rule. Never fails, never allocates, and takes time
// linear in the text's length.
[[nodiscard]] FigureReading readFigure(std::string_view text) noexcept;

// The hours of a reading by the hours rule: hoursFromNumber(reading.number()), exactly, without
// the round trip through a double for a typed figure. Throws OverflowError (Hours).
[[nodiscard]] std::int16_t hoursFromReading(const FigureReading& reading);

// The sales of a reading: currencyFromNumber(reading.number()), exactly, without the round trip
// through a double for a typed figure. Throws OverflowError (Sales) with salesRange.
[[nodiscard]] Currency salesFromReading(const FigureReading& reading);

// The number as a plain decimal in the characters the reading rule reads back to it: the digits 0
// to 9, a period, a leading "-", never an exponent; the fewest digits that read back to the same
// double (5e-07 as "0.0000005", -0 as "0"). Infinities as "inf" and "-inf", NaN as "nan".
[[nodiscard]] std::string plainDecimal(double number);

} // namespace calc
