#pragma once

// The conversions between Currency and double: numberFromCurrency and currencyFromNumber, and the
// bonus rule, which makes one of each per bonus, go through these. Inline with their usual case
// inside; the rest is out of line, in currency.cpp.

#include <cmath>
#include <cstdint>

#include "calc/currency.h"
#include "rounding.h"

namespace calc::detail {

// More than 2^53 units, out of line.
[[nodiscard]] double numberOfManyUnits(std::int64_t units) noexcept;
// A product with 10,000 of 2^52 or more, infinity or NaN, out of line. Throws OverflowError
// (Money) outside the Currency range.
[[nodiscard]] Currency currencyOfLargeNumber(double number);

// The amount as the double nearest to units / 10,000, rounded once.
inline double numberOf(Currency amount) noexcept {
    // Fast layer, for the window's path (bench windowPath): up to 2^53 units both operands are
    // exact doubles, so the one division rounds once.
    constexpr std::int64_t exactLimit = std::int64_t{1} << 53;
    const std::int64_t units = amount.units();
    if (units >= -exactLimit && units <= exactLimit) [[likely]] {
        return static_cast<double>(units) / static_cast<double>(Currency::unitsPerWhole);
    }
    return numberOfManyUnits(units);
}

// The number times 10,000, rounded from its exact value to the nearest unit, halves to even.
// Throws OverflowError (Money) for infinity, NaN and amounts outside the Currency range.
inline Currency currencyOf(double number) {
    // Fast layer, for the window's path (bench windowPath). Below 2^52 the rounded product
    // p = fl(x * 10,000) is off the exact one by e = fma(x, 10,000, -p), |e| <= ulp(p) / 2, while
    // halfway points are doubles there too: so p rounds like the exact product unless p sits on
    // a halfway point, where e's sign decides.
    const double product = number * static_cast<double>(Currency::unitsPerWhole);
    if (std::fabs(product) < 0x1p52) [[likely]] {
        return Currency::fromUnits(nearestHalfToEven(product, [number, product] {
            return std::fma(number, static_cast<double>(Currency::unitsPerWhole), -product);
        }));
    }
    return currencyOfLargeNumber(number);
}

} // namespace calc::detail
