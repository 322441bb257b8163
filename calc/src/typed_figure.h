#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "decimal_powers.h"

namespace calc::detail {

// The usual typed figure ("37", "-12345.67") read exactly, ahead of the full reading rule: a sign
// or none, 1 to 19 digits with at most one period among or after them, and then nothing that
// could continue the number (no blank, whose dropping could join more digits, no exponent).
// Whatever reading stops at may follow: "12abc" is the figure 12.
struct TypedFigure {
    std::uint64_t digits = 0; // all of them as one integer, the period left out
    int decimals = 0;         // how many stand after the period
    bool negative = false;

    // Reads the figure at the start of `text`; false where the text holds anything else, which
    // only the full reader can read.
    [[nodiscard]] static bool read(std::string_view text, TypedFigure& figure) noexcept;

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

// Kept inline: each is a few instructions on the path of every typed figure, called from the
// reading rule, the sales and the hours.

inline constexpr int maxFigureDigits = 19; // every 19-digit integer fits 64 bits
inline constexpr int maxDecimals = 4;
static_assert(powersOfTen.size() == maxDecimals + 1);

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
    if (decimals == 0 && digits <= 32'767) {
        hours = static_cast<std::int16_t>(negative ? -static_cast<std::int32_t>(digits)
                                                   : static_cast<std::int32_t>(digits));
        return true;
    }
    const std::uint64_t unit = powerOfTen(decimals);
    const std::uint64_t whole = dividedByPowerOfTen(digits, decimals);
    const std::uint64_t twiceRest = 2 * (digits - whole * unit);
    const bool up = twiceRest > unit || (twiceRest == unit && (whole & 1) != 0);
    const std::uint64_t rounded = whole + (up ? 1 : 0);
    const std::uint64_t limit = negative ? std::uint64_t{32'768} : std::uint64_t{32'767};
    if (rounded > limit) {
        return false;
    }
    hours = static_cast<std::int16_t>(negative ? -static_cast<std::int32_t>(rounded)
                                               : static_cast<std::int32_t>(rounded));
    return true;
}

// Always inlined: through memory, the figure would cost more than reading it.
[[gnu::always_inline]] inline bool TypedFigure::read(std::string_view text,
                                                     TypedFigure& figure) noexcept {
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) {
        ++p;
    }
    // Reads at most `most` digits into `value`, and gives how many it read. Looking at one digit
    // more than a figure may have is enough to refuse a long text without reading it all.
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
    const std::ptrdiff_t whole = readDigits(maxFigureDigits + 1);
    std::ptrdiff_t decimals = 0;
    if (p != end && *p == '.') {
        ++p;
        decimals = readDigits(maxFigureDigits + 1 - whole);
    }
    if (whole + decimals == 0 || whole + decimals > maxFigureDigits) {
        return false;
    }
    if (p != end) {
        const char next = *p;
        if (next == ' ' || next == '\t' || next == '\n' || next == 'E' || next == 'e' ||
            next == 'D' || next == 'd') {
            return false;
        }
    }
    figure.digits = value;
    figure.decimals = static_cast<int>(decimals);
    figure.negative = negative;
    return true;
}

} // namespace calc::detail
