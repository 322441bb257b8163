#pragma once

#include <cstdint>
#include <string_view>

#include "calc/currency.h"

namespace calc {

// The hours rule: the hours worked are a whole number from -32,768 to 32,767, taken from the number
// read by rounding it to the nearest whole hour, halves to even (7.5 gives 8, 8.5 gives 8). The
// numbers accepted therefore run from -32,768.5, which rounds to -32,768, up to but not including
// 32,767.5, which would round to 32,768. A typed text is read to a double first, so one a hair
// (under 2^-38) from an edge can read as the edge itself, and is then taken as the edge is.
inline constexpr AcceptedRange hoursRange{-327'685'000, 327'675'000, false};

// The number rounded to the nearest whole hour, halves to even. Throws OverflowError (Hours) with
// hoursRange when the result lies outside -32,768 to 32,767, or for NaN.
[[nodiscard]] std::int16_t hoursFromNumber(double number);

// The hours worked typed as text: hoursFromReading(readFigure(text)) (calc/figure_reading.h), which
// is numberFromText, then hoursFromNumber. A text with no number gives 0 hours.
[[nodiscard]] std::int16_t hoursFromText(std::string_view text);

} // namespace calc
