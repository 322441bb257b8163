#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/currency.h"
#include "calc/money_format.h"
#include "calc/money_text.h"

namespace calc {

// The bonus rate: 2 % of the store's sales.
inline constexpr Currency bonusRate = Currency::fromUnits(200);
// The hours a full bonus is earned for.
inline constexpr double hoursBase = 160.0;

// The sales typed as text that are accepted. Reading goes through a double, and near the ends of
// the Currency range doubles lie 0.125 apart: the largest that converts is 922,337,203,685,477.5,
// the next, 922,337,203,685,477.625, is beyond 922,337,203,685,477.5807. Every text up to the
// halfway point between the two, 922,337,203,685,477.5625 (a tie, which goes to the even
// 477.5), reads as 477.5 and is accepted; anything beyond reads as 477.625 and is not. The same
// holds below zero.
inline constexpr AcceptedRange salesRange{-9'223'372'036'854'775'625, 9'223'372'036'854'775'625,
                                          true};

// The store's sales typed as text: salesFromReading(readFigure(text)) (calc/figure_reading.h). A
// text with no number gives 0. Throws OverflowError (Sales) with salesRange for a text outside it.
[[nodiscard]] Currency salesFromText(std::string_view text);

// The bonus: the share of the sales, 2 % of them, times (hours / 160), in that order, with the
// rule's three roundings to a stored unit: the share (halves to even); its value as a double times
// the double hours / 160, in double precision; and that product back to Currency (halves to even).
// The order matters: share * hours / 160 rounds differently, as for 89 hours and 1,044,356.4019
// in sales ($11,618.47 here, $11,618.46 the other way). Nothing is clamped: hours above 160 raise
// the bonus and negative figures give a negative bonus. Throws OverflowError (Bonus) with
// currencyRange when the bonus lies outside the Currency range.
[[nodiscard]] Currency bonus(std::int16_t hours, Currency sales);

// The settings of the bonus text: two digits, every other setting from the format.
inline constexpr MoneyTextOptions bonusTextOptions{.digitsAfterDecimal = 2};

// The bonus as money text: moneyText(bonus, bonusTextOptions, format), as fast. To write many
// bonuses in one format, build MoneyWriter(format, bonusTextOptions) (calc/money_writer.h) once
// and use its text().
[[nodiscard]] std::string bonusText(Currency bonus, const MoneyFormat& format);

} // namespace calc
