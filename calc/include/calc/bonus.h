#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/currency.h"
#include "calc/money_format.h"

namespace calc {

// The bonus rate: 2 % of the store's sales.
inline constexpr Currency bonusRate = Currency::fromUnits(200);
// The hours a full bonus is earned for.
inline constexpr double hoursBase = 160.0;

// The hours worked typed as text: numberFromText, then hoursFromNumber. A text with no number
// gives 0 hours. Throws OverflowError outside -32,768 to 32,767 hours.
[[nodiscard]] std::int16_t hoursFromText(std::string_view text);

// The store's sales typed as text: numberFromText, then currencyFromNumber. A text with no number
// gives 0. Throws OverflowError outside the Currency range.
[[nodiscard]] Currency salesFromText(std::string_view text);

// 2 % of the sales scaled by hours / 160, with the rule's three roundings to a stored unit:
// the share of the sales (halves to even), its value as a double times hours / 160 in double
// precision, and that product back to Currency (halves to even). Nothing is clamped: hours above
// 160 raise the bonus and negative figures give a negative bonus. Throws OverflowError when the
// bonus lies outside the Currency range.
[[nodiscard]] Currency bonus(std::int16_t hours, Currency sales);

// The bonus as money text: moneyText with two digits and every other setting from `format`.
[[nodiscard]] std::string bonusText(Currency bonus, const MoneyFormat& format);

} // namespace calc
