#pragma once

// What the program says about a figure it cannot take: the reading rule's reason worded, or the
// range a figure or the bonus must lie in.

#include <string>
#include <string_view>

#include "calc/currency.h"
#include "calc/figure_reading.h"

namespace cli {

// A field as an error quotes it: between double quotes, control characters escaped (\n, \r, \t,
// \xHH), cut after 60 bytes with "...". `field` is valid UTF-8.
[[nodiscard]] std::string quoted(std::string_view field);

// Why a figure is refused where the reading rule does not read it whole:
// "\"12,345.67\" is read as 12: the comma ends the number". Under `decimalComma` the field was
// read with its commas and periods swapped, and is worded as the user wrote it.
[[nodiscard]] std::string notReadWhole(std::string_view field, const calc::FigureReading& reading,
                                       bool decimalComma);

// Why a figure read whole is refused: the hours or the sales it gives lie outside their range.
[[nodiscard]] std::string outOfRange(std::string_view field, calc::OverflowSubject subject);

// Why a row's bonus cannot be worked out: it lies outside the money range.
[[nodiscard]] std::string bonusOutOfRange(std::string_view hours, std::string_view sales);

// The exact amount: four decimals after a period, a leading "-", no grouping ("57.0987"). Writes
// at most 21 bytes at `at` and gives their end.
char* writeExactAmount(char* at, calc::Currency amount) noexcept;

} // namespace cli
