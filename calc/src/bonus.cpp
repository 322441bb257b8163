#include "calc/bonus.h"

#include "calc/number_text.h"

namespace calc {

std::int16_t hoursFromText(std::string_view text) {
    return hoursFromNumber(numberFromText(text));
}

Currency salesFromText(std::string_view text) {
    try {
        return currencyFromNumber(numberFromText(text));
    } catch (const OverflowError&) {
        throw OverflowError("The store sales must lie between -922,337,203,685,477.5808 and "
                            "922,337,203,685,477.5807.");
    }
}

Currency bonus(std::int16_t hours, Currency sales) {
    // 0.02 times any amount stays within range, so the share itself never overflows.
    const Currency share = multiply(sales, bonusRate);
    const double shareValue = numberFromCurrency(share);
    const double portion = static_cast<double>(hours) / hoursBase;
    try {
        return currencyFromNumber(shareValue * portion);
    } catch (const OverflowError&) {
        throw OverflowError("The bonus is too large for a money value: it must lie between "
                            "-922,337,203,685,477.5808 and 922,337,203,685,477.5807.");
    }
}

std::string bonusText(Currency bonus, const MoneyFormat& format) {
    return moneyText(bonus, {.digitsAfterDecimal = 2}, format);
}

} // namespace calc
