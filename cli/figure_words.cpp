/*
 * Words the refusal of figures and writes amounts as exact text. A refusal starts from the field
 * as typed: it is quoted with control characters escaped, then joined to a reason picked from
 * where the reader stopped, or to the range it fell outside. Where figures have decimal commas the
 * reader worked on swapped text, so its stop character and its number are swapped back before they
 * reach a message. Money limits go through the same writer as an exact bonus, then lose their
 * trailing zeros.
 */
#include "figure_words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "calc/bonus.h"
#include "calc/hours.h"
#include "messages.h"

namespace cli {
namespace {

std::string codeOf(char32_t c) {
    return format("U+%04X", static_cast<unsigned>(c));
}

// The lead byte's high bits tell the length, and each later byte carries six bits of the code
// point. U+20AC gives E2 82 AC: its top four bits are 2, the middle six 2 and the last six 0x2C.
std::string utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Under a decimal comma the reader saw commas as periods and periods as commas.
char32_t asWritten(char32_t c, bool decimalComma) {
    if (decimalComma && (c == U',' || c == U'.')) {
        return c == U',' ? U'.' : U',';
    }
    return c;
}

// Expects a reading that is not whole: with StopReason::None it falls out of the switch and gives
// an empty string.
std::string reasonFor(const calc::FigureReading& reading, bool decimalComma) {
    using calc::StopReason;
    const char32_t c = asWritten(reading.stopCharacter, decimalComma);
    const std::string shown = utf8Of(c);
    switch (reading.stop) {
    case StopReason::None:
        break;
    case StopReason::Empty:
        return _("the field is empty");
    case StopReason::NoNumber:
        return _("the field holds no number");
    case StopReason::OtherDigit:
        return format(_("only the digits 0 to 9 are read, not \"%s\""), shown.c_str());
    case StopReason::OtherSpace:
        // `found` splits the wording: with a number already read the character ended it, otherwise
        // it kept one from starting. Spaces, marks and invisible characters are named by code, as
        // they would not show between quotes.
        return reading.found
                   ? format(_("a space other than the plain blank (%s) ends the number"),
                            codeOf(c).c_str())
                   : format(_("a number cannot start with a space other than the plain blank "
                              "(%s)"),
                            codeOf(c).c_str());
    case StopReason::Invisible:
    case StopReason::NotUtf8:
        return reading.found
                   ? format(_("an invisible character (%s) ends the number"), codeOf(c).c_str())
                   : format(_("a number cannot start with an invisible character (%s)"),
                            codeOf(c).c_str());
    case StopReason::CombiningMark:
        return reading.found ? format(_("a combining mark (%s) ends the number"), codeOf(c).c_str())
                             : format(_("a number cannot start with a combining mark (%s)"),
                                      codeOf(c).c_str());
    case StopReason::CurrencySign:
        return reading.found ? format(_("the currency sign \"%s\" ends the number"), shown.c_str())
                             : format(_("a number cannot start with the currency sign \"%s\""),
                                      shown.c_str());
    case StopReason::Comma:
    case StopReason::Period:
    case StopReason::SecondPeriod:
    case StopReason::Colon:
    case StopReason::Letter:
    case StopReason::OtherCharacter:
        if (!reading.found) {
            return format(_("a number cannot start with \"%s\""), shown.c_str());
        }
        // Tested before the character itself: under a decimal comma `c` is a comma here, and the
        // plain comma test below would lose the word "second".
        if (reading.stop == StopReason::SecondPeriod) {
            return decimalComma ? _("the second comma ends the number")
                                : _("the second period ends the number");
        }
        // These tests look at the character as written, not at reading.stop. With decimal commas
        // "12.345,67" reached the reader as "12,345.67" and stopped at Comma, yet the user must be
        // told that the period ended it.
        if (c == U',') {
            return _("the comma ends the number");
        }
        if (c == U'.') {
            return _("the period ends the number");
        }
        if (c == U':') {
            return _("the colon ends the number");
        }
        return format(_("\"%s\" ends the number"), shown.c_str());
    }
    return {};
}

std::string unitsText(std::int64_t units) {
    char buffer[32];
    char* end = writeExactAmount(buffer, calc::Currency::fromUnits(units));
    std::string text(buffer, end);
    // Trailing zeros of the fraction say nothing here: -32768.5000 is -32768.5.
    while (text.back() == '0') {
        // The loop needs no test for empty text: the writer puts in a period, which stops it
        // before any zero of the whole part. 100.0000 becomes "100." here and "100" below.
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace

std::string quoted(std::string_view field) {
    constexpr std::size_t longest = 60;
    std::string out = "\"";
    std::size_t i = 0;
    for (; i < field.size() && i < longest; ++i) {
        // Unsigned, so that bytes of UTF-8 from 0x80 up compare as large and pass through, where a
        // signed char would fall below 0x20 and be escaped.
        const auto c = static_cast<unsigned char>(field[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += format("\\x%02X", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    if (i < field.size()) {
        // Cut on a character's first byte, never inside one.
        while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) {
            // Drops the continuation bytes at the cut, and the test below drops their lead byte.
            // With two of the three bytes of E2 82 AC copied, 82 goes here and E2 next. The
            // opening quote is ASCII, so it stays.
            out.pop_back();
        }
        if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) {
            out.pop_back();
        }
        out += "...";
    }
    out += '"';
    return out;
}

std::string notReadWhole(std::string_view field, const calc::FigureReading& reading,
                         bool decimalComma) {
    std::string number = calc::plainDecimal(reading.number());
    if (decimalComma) {
        // plainDecimal gives a period before the decimals; the user who typed 12,5x must see 12,5.
        std::replace(number.begin(), number.end(), '.', ',');
    }
    //: A figure the reading rule does not read whole: the field as written, the number it is
    //: read as, and why reading stopped.
    return format(_("%s is read as %s: %s"), quoted(field).c_str(), number.c_str(),
                  reasonFor(reading, decimalComma).c_str());
}

std::string outOfRange(std::string_view field, calc::OverflowSubject subject) {
    // The hours' limits are those of the 16-bit integer they are rounded into, so they are spelled
    // out here, while the sales' limits come from calc::salesRange in units.
    if (subject == calc::OverflowSubject::Hours) {
        return format(_("%s: the hours must round to a whole number from %s to %s"),
                      quoted(field).c_str(), "-32768", "32767");
    }
    return format(_("%s: the sales must lie between %s and %s"), quoted(field).c_str(),
                  unitsText(calc::salesRange.lowest).c_str(),
                  unitsText(calc::salesRange.highest).c_str());
}

std::string bonusOutOfRange(std::string_view hours, std::string_view sales) {
    return format(_("the bonus for hours %s and sales %s lies outside the money range, %s to %s"),
                  quoted(hours).c_str(), quoted(sales).c_str(),
                  unitsText(calc::currencyRange.lowest).c_str(),
                  unitsText(calc::currencyRange.highest).c_str());
}

char* writeExactAmount(char* at, calc::Currency amount) noexcept {
    // Two digits at a time from a table: "00" to "99".
    static constexpr auto pairs = [] {
        std::array<char, 200> table{};
        for (int i = 0; i < 100; ++i) {
            table[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
            table[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
        }
        return table;
    }();
    const auto pair = [](char* to, std::uint64_t twoDigits) {
        std::memcpy(to, pairs.data() + 2 * twoDigits, 2);
    };
    const std::int64_t units = amount.units();
    auto magnitude = static_cast<std::uint64_t>(units);
    if (units < 0) {
        *at++ = '-';
        // Negated as unsigned, so the lowest 64-bit value works too: its magnitude, 2^63, does not
        // fit in the signed type.
        magnitude = 0 - magnitude;
    }
    // A unit is a ten-thousandth: 570987 units split into 57 and 987.
    std::uint64_t whole = magnitude / 10'000;
    const std::uint64_t fraction = magnitude % 10'000;
    // The whole digits written in place from the last, two at a time.
    int count = 1;
    // Counts the digits first, so they can be filled in from the right without a second buffer.
    // `count` starts at 1, which gives an amount below one its leading "0".
    for (std::uint64_t rest = whole; rest >= 10; rest /= 10) {
        ++count;
    }
    char* d = at + count;
    while (whole >= 100) {
        d -= 2;
        pair(d, whole % 100);
        whole /= 100;
    }
    // One or two digits are left. A single one must be written alone, as a pair would also
    // overwrite the byte before it: the sign, or memory ahead of the buffer.
    if (whole >= 10) {
        pair(d - 2, whole);
    } else {
        d[-1] = static_cast<char>('0' + whole);
    }
    at += count;
    at[0] = '.';
    // Both halves keep their leading zeros: 987 is written as "09" and "87", giving 57.0987. No
    // terminating null is added, so callers must use the end returned.
    pair(at + 1, fraction / 100);
    pair(at + 3, fraction % 100);
    return at + 5;
}

} // namespace cli
