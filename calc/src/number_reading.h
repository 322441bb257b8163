#pragma once

// The reading rule's one pass over a text, the one way in for numberFromText, hoursFromText and
// salesFromText. A tight loop reads the usual typed figure ("37", "-12345.67") exactly; at a
// character only the full rule can take (a blank, an exponent, a twentieth digit), the general
// reader goes on from where the loop stopped, so every text is read once.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "decimal_powers.h"
#include "rounding.h"

namespace calc::detail {

// A sign or none, 1 to 19 digits with at most one period among or after them, and then nothing
// that could continue the number: a figure as it was typed.
struct TypedFigure {
    std::uint64_t digits = 0; // all of them as one integer, the period left out
    int decimals = 0;         // how many stand after the period
    bool negative = false;

    // The figure in stored units (ten-thousandths), as the reading rule and the conversion to
    // Currency give it: where it has at most four decimals and lies below 2^39, the double the
    // rule reads lies so near it that the rounding to a unit gives the figure back exactly.
    // False elsewhere.
    [[nodiscard]] bool units(std::int64_t& units) const noexcept;

    // The figure rounded to whole hours, halves to even, as the reading rule and the hours rule
    // give it: where it has at most four decimals, the double the rule reads lies on the same side
    // of every half hour as the figure. False where it has more or the hours lie outside
    // -32,768 to 32,767.
    [[nodiscard]] bool wholeHours(std::int16_t& hours) const noexcept;
};

// What the reading rule read from a text: the figure as typed where the text holds one,
// otherwise the number the rule reads.
struct Reading {
    bool exact = false; // `figure` holds the text's figure; otherwise `number` holds its number
    TypedFigure figure;
    double number = 0.0;
    std::size_t end = 0; // the first byte not read, as FigureReading::end
    bool found = false;  // a number stands at the start
};

// What the general reader gives: the number, and how far it read.
struct GeneralReading {
    double number = 0.0;
    std::size_t end = 0;
    bool found = false;
};

// What the loop had read where it handed over to the general reader.
struct FigureSoFar {
    std::uint64_t digits = 0; // as in TypedFigure
    int decimals = 0;
    bool period = false; // the period was passed: what follows is fraction
    bool negative = false;
    bool anyDigit = false;
};

// The general reader, out of line: from the start of the text (which begins with a blank or
// "&"), or from `at`, where the loop stopped after reading `soFar`.
[[nodiscard]] GeneralReading readWholeText(std::string_view text) noexcept;
[[nodiscard]] GeneralReading readRest(std::string_view text, std::size_t at,
                                      FigureSoFar soFar) noexcept;
// The double nearest a figure whose digits exceed 2^53, out of line.
[[nodiscard]] double nearestDouble(std::uint64_t digits, int decimals, bool negative) noexcept;

inline constexpr int maxFigureDigits = 19; // every 19-digit integer fits 64 bits
inline constexpr int maxDecimals = 4;
static_assert(powersOfTen.size() == maxDecimals + 1);
static_assert(std::numeric_limits<std::uint64_t>::digits10 >= maxFigureDigits,
              "the loop's digits fit its integer");

inline std::uint64_t powerOfTen(int exponent) noexcept {
    return powersOfTen[static_cast<std::size_t>(exponent)];
}

// Below 2^39 the double nearest a figure lies within half a step of 2^-14 of it, and 10,000
// times 2^-15 (0.31 units) is less than the half unit that could change its rounding to a unit.
inline constexpr int exactBelowBits = 39;

inline bool TypedFigure::units(std::int64_t& units) const noexcept {
    if (decimals > maxDecimals) {
        return false;
    }
    // The figure digits / 10^decimals lies below 2^39 where digits < 10^decimals * 2^39.
    if (digits >= powerOfTen(decimals) << exactBelowBits) {
        return false;
    }
    const auto magnitude = static_cast<std::int64_t>(digits * powerOfTen(maxDecimals - decimals));
    units = negative ? -magnitude : magnitude;
    return true;
}

inline bool TypedFigure::wholeHours(std::int16_t& hours) const noexcept {
    if (decimals > maxDecimals) {
        return false;
    }
    const std::uint64_t rounded = quotientHalfToEvenByPowerOfTen(digits, decimals);
    const std::uint64_t limit = negative ? std::uint64_t{32'768} : std::uint64_t{32'767};
    if (rounded > limit) {
        return false;
    }
    hours = static_cast<std::int16_t>(negative ? -static_cast<std::int32_t>(rounded)
                                               : static_cast<std::int32_t>(rounded));
    return true;
}

// Fast layer, for the window's path (bench windowPath; typedFigures beside generalFigures).
// Always inlined: through memory, the reading would cost more than the loop.
[[gnu::always_inline]] inline Reading readNumber(std::string_view text) noexcept {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) {
        ++p;
    }
    // Reads at most `most` digits into `value`, and gives how many it read.
    std::uint64_t value = 0;
    const auto readDigits = [&p, end, &value](std::ptrdiff_t most) {
        const char* const start = p;
        const char* const stop = end - p > most ? p + most : end;
        for (; p != stop; ++p) {
            const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (digit > 9) {
                break;
            }
            value = value * 10 + digit;
        }
        return p - start;
    };
    const std::ptrdiff_t whole = readDigits(maxFigureDigits);
    std::ptrdiff_t decimals = 0;
    const bool period = p != end && *p == '.';
    if (period) {
        ++p;
        decimals = readDigits(maxFigureDigits - whole);
    }
    const bool anyDigit = whole + decimals > 0;
    if (p != end) {
        // What the loop cannot take: a blank, whose dropping can join more digits; after digits,
        // an exponent or a digit past the nineteenth; at the very start, "&".
        const char next = *p;
        const bool more = next == ' ' || next == '\t' || next == '\n' ||
                          (anyDigit && (next == 'E' || next == 'e' || next == 'D' || next == 'd' ||
                                        (next >= '0' && next <= '9'))) ||
                          (p == begin && next == '&');
        if (more) [[unlikely]] {
            const GeneralReading general =
                p == begin
                    ? readWholeText(text)
                    : readRest(text, static_cast<std::size_t>(p - begin),
                               {value, static_cast<int>(decimals), period, negative, anyDigit});
            return {false, {}, general.number, general.end, general.found};
        }
    }
    // Without a digit the text holds no number: 0, unsigned.
    return {true,
            {value, static_cast<int>(decimals), negative && anyDigit},
            0.0,
            static_cast<std::size_t>(p - begin),
            anyDigit};
}

inline constexpr std::array<double, 23> exactPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Fast layer, for figures and the general reader's usual texts (bench generalFigures): an integer
// up to 2^53 times or over a power of ten up to 10^22, both exact doubles, so the one operation
// rounds once, correctly, where from_chars would be called.
inline bool exactlyScaled(std::uint64_t mantissa, std::int64_t scale, double& value) noexcept {
    if (mantissa > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) {
        return false;
    }
    const double m = static_cast<double>(mantissa);
    const double p = exactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
    value = scale < 0 ? m / p : m * p;
    return true;
}

// The double the reading rule reads, from either kind of reading.
inline double numberOf(const Reading& reading) noexcept {
    if (!reading.exact) {
        return reading.number;
    }
    const TypedFigure& figure = reading.figure;
    if (double value = 0.0; exactlyScaled(figure.digits, -figure.decimals, value)) {
        return figure.negative ? -value : value;
    }
    return nearestDouble(figure.digits, figure.decimals, figure.negative);
}

} // namespace calc::detail
