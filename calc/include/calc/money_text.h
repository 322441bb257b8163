#pragma once

#include <string>

#include "calc/currency.h"
#include "calc/money_format.h"

namespace calc {

// A setting of moneyText that can be forced on or off or left to the region. The values are those
// that callers of the classic money-text interface pass: 0 for false, -1 for true (all bits set,
// as that interface writes true) and -2 for "use the region's setting", so a value taken from such
// a caller converts without a table.
enum class Tristate { False = 0, True = -1, UseDefault = -2 };

// The settings of moneyText, by name: callers write designated initialisers, such as
// moneyText(amount, {.digitsAfterDecimal = 2, .groupDigits = Tristate::False}, format), so no two
// settings can be swapped by position.
struct MoneyTextOptions {
    // 0 to 255, or -1 for the format's fractionDigits. The amount is rounded to that many digits
    // half away from zero (0.0050 shows as 0.01 with two digits).
    int digitsAfterDecimal = -1;
    // Whether amounts below one show "0" before the separator (default: yes).
    Tristate includeLeadingDigit = Tristate::UseDefault;
    // Whether negative amounts show in parentheses instead of a sign (default: where the
    // format's negative sign position says so).
    Tristate parensForNegative = Tristate::UseDefault;
    // Whether the integer digits are grouped (default: by the format's group sizes; forced on, a
    // format without groups uses groups of three).
    Tristate groupDigits = Tristate::UseDefault;
};

// The amount as money text by `format` and `options`. Works on the exact stored integer, so every
// amount of the Currency range shows every digit. An amount that shows as zero shows without a
// sign. Throws std::invalid_argument for a digitsAfterDecimal outside its range; never throws
// anything else.
[[nodiscard]] std::string moneyText(Currency amount, const MoneyTextOptions& options,
                                    const MoneyFormat& format);

} // namespace calc
