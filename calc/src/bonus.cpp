#include "calc/bonus.h"

#include "calc/number_text.h"
#include "typed_figure.h"
#include "unit_rounding.h"

namespace calc {
namespace detail {
namespace {

// 2 % of an amount is its stored integer divided by 50, rounded halves to even: what
// multiply(sales, bonusRate) gives, in one division by a constant.
static_assert(bonusRate.units() * 50 == Currency::unitsPerWhole, "the share is 1/50");

Currency shareOf(Currency sales) noexcept {
    const std::int64_t units = sales.units();
    const std::int64_t quotient = units / 50; // towards zero; the remainder has the sign of units
    const std::int64_t remainder = units % 50;
    const std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    const bool away = twice > 50 || (twice == 50 && (quotient & 1) != 0);
    return Currency::fromUnits(quotient + (away ? (units < 0 ? -1 : 1) : 0));
}

} // namespace
} // namespace detail

Currency salesFromText(std::string_view text) {
    // The usual typed figure converts exactly, without the round trip through a double.
    if (detail::TypedFigure figure; detail::TypedFigure::read(text, figure)) {
        if (std::int64_t units = 0; figure.units(units)) {
            return Currency::fromUnits(units);
        }
    }
    try {
        return currencyFromNumber(numberFromText(text));
    } catch (const OverflowError&) {
        throw OverflowError(OverflowSubject::Sales, salesRange);
    }
}

Currency bonus(std::int16_t hours, Currency sales) {
    // 0.02 times any amount stays within range, so the share itself never overflows.
    const Currency share = detail::shareOf(sales);
    double shareValue = 0.0;
    if (!detail::numberFromFewUnits(share.units(), shareValue)) {
        shareValue = numberFromCurrency(share);
    }
    // hours / 160 first, then times the share: the rule's order, which decides some cents.
    const double portion = static_cast<double>(hours) / hoursBase;
    if (std::int64_t units = 0; detail::fewUnitsFromNumber(shareValue * portion, units)) {
        return Currency::fromUnits(units);
    }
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
