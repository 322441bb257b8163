#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "int128.h"
#include "rounding.h"

namespace calc::detail {

// Bit width of a 128-bit magnitude (0 for 0).
inline int bitWidth(UInt128 n) noexcept {
    const auto high = static_cast<std::uint64_t>(n >> 64);
    return high != 0 ? 128 - std::countl_zero(high)
                     : 64 - std::countl_zero(static_cast<std::uint64_t>(n));
}

// The double nearest to (n + a fraction below one, nonzero where `sticky`) * 2^exponent: n is
// rounded once to 53 significant bits, halves to even, so the result is correctly rounded.
// Too large an exponent gives infinity.
inline double toDouble(UInt128 n, bool sticky, int exponent) noexcept {
    const int drop = bitWidth(n) > 53 ? bitWidth(n) - 53 : 0;
    const UInt128 mantissa = shiftedHalfToEven(n, drop, sticky);
    return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(mantissa)), exponent + drop);
}

} // namespace calc::detail
