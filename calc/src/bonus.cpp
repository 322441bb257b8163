#include "calc/bonus.h"

#include "calc/number_text.h"

namespace calc {

Currency salesFromText(std::string_view text) {
    try {
        return currencyFromNumber(numberFromText(text));
    } catch (const OverflowError&) {
        throw OverflowError(OverflowSubject::Sales, salesRange);
    }
}

Currency bonus(std::int16_t hours, Currency sales) {
    // 0.02 times any amount stays within range, so the share itself never overflows.
    const Currency share = multiply(sales, bonusRate);
    const double shareValue = numberFromCurrency(share);
    // hours / 160 first, then times the share: the rule's order, which decides some cents.
    const double portion = static_cast<double>(hours) / hoursBase;
    try {
        return currencyFromNumber(shareValue * portion);
    } catch (const OverflowError&) {
        throw OverflowError(OverflowSubject::Bonus, currencyRange);
    }
}

std::string bonusText(Currency bonus, const MoneyFormat& format) {
    return MoneyWriter(format, bonusTextOptions).text(bonus);
}

} // namespace calc
