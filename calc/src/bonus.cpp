#include "calc/bonus.h"

#include "calc/figure_reading.h"
#include "calc/money_text.h"
#include "money_conversions.h"
#include "rounding.h"

namespace calc {

// 2 % of an amount is its stored integer divided by 50, rounded halves to even: what
// multiply(sales, bonusRate) gives, in one division by a constant.
static_assert(bonusRate.units() * 50 == Currency::unitsPerWhole, "the share is 1/50");

Currency salesFromText(std::string_view text) {
    return salesFromReading(readFigure(text));
}

Currency bonus(std::int16_t hours, Currency sales) {
    // 0.02 times any amount stays within range, so the share itself never overflows.
    const Currency share = Currency::fromUnits(detail::quotientHalfToEven(sales.units(), 50));
    // hours / 160 first, then times the share: the rule's order, which decides some cents.
    const double portion = static_cast<double>(hours) / hoursBase;
    try {
        return detail::currencyOf(detail::numberOf(share) * portion);
    } catch (const OverflowError&) {
        throw OverflowError(OverflowSubject::Bonus, currencyRange);
    }
}

std::string bonusText(Currency bonus, const MoneyFormat& format) {
    return moneyText(bonus, bonusTextOptions, format);
}

} // namespace calc
