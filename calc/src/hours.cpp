#include "calc/hours.h"

#include "calc/figure_reading.h"

#include <cstdint>
#include <limits>

#include "rounding.h"

namespace calc {

std::int16_t hoursFromNumber(double number) {
    // Anything outside +-40,000 (NaN and infinities included) rounds outside the range.
    if (!(number > -40'000.0 && number < 40'000.0)) {
        throw OverflowError(OverflowSubject::Hours, hoursRange);
    }
    const std::int64_t rounded = detail::nearestHalfToEven(number);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        throw OverflowError(OverflowSubject::Hours, hoursRange);
    }
    return static_cast<std::int16_t>(rounded);
}

std::int16_t hoursFromText(std::string_view text) {
    return hoursFromReading(readFigure(text));
}

} // namespace calc
