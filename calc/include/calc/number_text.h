#pragma once

#include <cstddef>
#include <string_view>

namespace calc {

// Reads a number from the start of `text` (UTF-8) by the program's own reading rule:
// - blanks, tabs and line feeds are dropped wherever they stand (nothing else is);
// - then an optional sign, digits with an optional period and fraction, and an optional
//   exponent of E, e, D or d with an optional sign and digits; the period is the only decimal
//   separator whatever the user's locale says;
// - or "&H"/"&h" with hexadecimal digits, or "&O"/"&o" with octal digits, a non-negative integer;
// - reading stops at the first character that cannot continue the number; a text with no number
//   at its start gives 0.
// The digits are read as one exact value and rounded once to the nearest double, halves to even.
// An exponent too large gives plus or minus infinity, one too small gives zero. Never fails, never
// allocates, and takes time linear in the text's length.
[[nodiscard]] double numberFromText(std::string_view text) noexcept;

// How far the reading rule reads into a text.
struct NumberExtent {
    // The byte offset of the first character the rule does not read: text.size() where it reads
    // the whole text (blanks after the number count as read). Where no number stands at the
    // start, where reading gave up: past blanks, a sign, a period or an "&H" or "&O".
    std::size_t end = 0;
    // Whether a number stands at the start: a text without one reads as 0.
    bool found = false;
};

// How far numberFromText reads into `text`: readFigure(text)'s end and found, without the reason
// (calc/figure_reading.h gives the whole reading, for telling a user which part counted).
// An exponent letter with no digits after it does not count as read. Never fails, never
// allocates, and takes time linear in the text's length.
[[nodiscard]] NumberExtent numberExtent(std::string_view text) noexcept;

} // namespace calc
