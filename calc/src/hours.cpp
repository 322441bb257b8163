#include "calc/hours.h"

#include <cstdint>
#include <limits>

#include "number_reading.h"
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
    const detail::Reading reading = detail::readNumber(text);
    // The usual typed figure rounds exactly, without the round trip through a double.
    if (std::int16_t hours = 0; reading.exact && reading.figure.wholeHours(hours)) {
        return hours;
    }
    return hoursFromNumber(detail::numberOf(reading));
}

} // namespace calc
