#include "calc/hours.h"

#include <cstdint>
#include <limits>

#include "calc/number_text.h"
#include "typed_figure.h"

namespace calc {

std::int16_t hoursFromNumber(double number) {
    // Anything outside +-40,000 (NaN and infinities included) rounds outside the range; inside
    // it, truncation gives floor() exactly, and number - floor(number) is exact for every double,
    // so the half-to-even rounding needs no floating-point rounding mode.
    if (!(number > -40'000.0 && number < 40'000.0)) {
        throw OverflowError(OverflowSubject::Hours, hoursRange);
    }
    auto rounded = static_cast<std::int32_t>(number);
    if (static_cast<double>(rounded) > number) {
        --rounded;
    }
    const double fraction = number - static_cast<double>(rounded);
    if (fraction > 0.5 || (fraction == 0.5 && (rounded & 1) != 0)) {
        ++rounded;
    }
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        throw OverflowError(OverflowSubject::Hours, hoursRange);
    }
    return static_cast<std::int16_t>(rounded);
}

std::int16_t hoursFromText(std::string_view text) {
    // The usual typed figure rounds exactly, without the round trip through a double.
    if (detail::TypedFigure figure; detail::TypedFigure::read(text, figure)) {
        if (std::int16_t hours = 0; figure.wholeHours(hours)) {
            return hours;
        }
    }
    return hoursFromNumber(numberFromText(text));
}

} // namespace calc
