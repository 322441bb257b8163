#pragma once

#include <cmath>
#include <cstdint>

#include "calc/currency.h"

namespace calc::detail {

// The usual cases of the conversions between stored units and doubles, inline for the bonus rule,
// which makes one of each per bonus; numberFromCurrency and currencyFromNumber take them first.

// units / 10,000 as the nearest double, where |units| <= 2^53: both operands are exact doubles,
// so the one division rounds once. False elsewhere.
inline bool numberFromFewUnits(std::int64_t units, double& number) noexcept {
    constexpr std::int64_t exactLimit = std::int64_t{1} << 53;
    if (units < -exactLimit || units > exactLimit) {
        return false;
    }
    number = static_cast<double>(units) / static_cast<double>(Currency::unitsPerWhole);
    return true;
}

// number * 10,000 rounded to a whole unit, halves to even, where the rounded product lies below
// 2^52 (NaN and infinity do not). False elsewhere.
inline bool fewUnitsFromNumber(double number, std::int64_t& units) noexcept {
    // Below 2^52 the rounded product p = fl(x * 10,000) is off the exact one by
    // e = fma(x, 10000, -p), |e| <= ulp(p) / 2, while halfway points are doubles there too: so p
    // rounds like the exact product unless p sits on a halfway point, where e's sign decides.
    const double product = number * static_cast<double>(Currency::unitsPerWhole);
    if (!(std::fabs(product) < 0x1p52)) {
        return false;
    }
    // floor() by truncation, exact below 2^52.
    units = static_cast<std::int64_t>(product);
    if (static_cast<double>(units) > product) {
        --units;
    }
    const double fraction = product - static_cast<double>(units);
    if (fraction > 0.5) {
        ++units;
    } else if (fraction == 0.5) {
        const double error =
            std::fma(number, static_cast<double>(Currency::unitsPerWhole), -product);
        if (error > 0.0 || (error == 0.0 && (units & 1) != 0)) {
            ++units;
        }
    }
    return true;
}

} // namespace calc::detail
