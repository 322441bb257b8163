#pragma once

#include <cstdint>
#include <string_view>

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

} // namespace calc::detail
