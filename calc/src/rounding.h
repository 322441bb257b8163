#pragma once

// The rounding rules of the calculation, each decided here and nowhere else: halves to even, for
// every step of the calculation; halves away from zero, for the last digit a money text shows;
// and no sign for an amount that shows as zero. Inline, so that a division by a constant compiles
// to multiplications where it is called.

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "int128.h"

namespace calc::detail {

// The unsigned integers the rules round: 64 bits, and 128 for exact products.
template <class U>
concept Magnitude = std::unsigned_integral<U> || std::same_as<U, UInt128>;

// What a rounding drops, against half of the last unit it keeps.
enum class Rest : std::uint8_t { BelowHalf, Half, AboveHalf };

// Where `rest` lies against half of `unit`, for rest < unit. A `sticky` rest stands for a hair
// more than it says, as where nonzero digits or bits beyond it were dropped before: a half then
// is above one.
template <Magnitude U>
constexpr Rest restOf(U rest, std::type_identity_t<U> unit, bool sticky = false) noexcept {
    const U other = unit - rest;
    if (rest != other) {
        return rest < other ? Rest::BelowHalf : Rest::AboveHalf;
    }
    return sticky ? Rest::AboveHalf : Rest::Half;
}

// ---- Halves to even -------------------------------------------------------------------------

// The rule itself. `down` is the value rounded down (towards minus infinity; for a magnitude,
// its truncation) and `rest` what that dropped: one up where the rest is above a half, or is a
// half and `down` is odd.
template <class T> constexpr T halfToEven(T down, Rest rest) noexcept {
    const bool up = rest == Rest::AboveHalf || (rest == Rest::Half && (down & 1) != 0);
    return static_cast<T>(down + static_cast<T>(up));
}

// n / divisor to the nearest whole, halves to even; `sticky` as for restOf. divisor > 0.
template <Magnitude U>
constexpr U quotientHalfToEven(U n, std::type_identity_t<U> divisor, bool sticky = false) noexcept {
    const U down = n / divisor;
    // halfToEven(down, restOf(rest, divisor, sticky)), worked out with no branch: which side of
    // the half a rest lies on follows the data, and a branch on it is mispredicted half the time
    // (bench payroll).
    const U rest = n - down * divisor;
    const U other = divisor - rest;
    const bool up = (rest > other) | ((rest == other) & (sticky | ((down & 1) != 0)));
    return static_cast<U>(down + static_cast<U>(up));
}

// The same for a signed n: the rule is symmetric about zero, so the magnitude rounds and the sign
// stays. divisor >= 2, so every result fits.
constexpr std::int64_t quotientHalfToEven(std::int64_t n, std::uint64_t divisor) noexcept {
    const auto raw = static_cast<std::uint64_t>(n);
    const std::uint64_t rounded = quotientHalfToEven<std::uint64_t>(n < 0 ? 0 - raw : raw, divisor);
    return static_cast<std::int64_t>(n < 0 ? 0 - rounded : rounded);
}

// n / 10^exponent to the nearest whole, halves to even, for an exponent of 0 to 4: a division by a
// constant for each.
constexpr std::uint64_t quotientHalfToEvenByPowerOfTen(std::uint64_t n, int exponent) noexcept {
    switch (exponent) {
    case 1:
        return quotientHalfToEven<std::uint64_t>(n, 10);
    case 2:
        return quotientHalfToEven<std::uint64_t>(n, 100);
    case 3:
        return quotientHalfToEven<std::uint64_t>(n, 1'000);
    case 4:
        return quotientHalfToEven<std::uint64_t>(n, 10'000);
    default:
        return n;
    }
}

// n / 2^shift to the nearest whole, halves to even; `sticky` as for restOf. Past 127 bits the
// quotient is below a half where n is below 2^127, as every caller's is.
constexpr UInt128 shiftedHalfToEven(UInt128 n, int shift, bool sticky = false) noexcept {
    if (shift <= 0) {
        return n;
    }
    if (shift > 127) {
        return 0;
    }
    const UInt128 unit = UInt128{1} << shift;
    return halfToEven(n >> shift, restOf<UInt128>(n & (unit - 1), unit, sticky));
}

// x to the nearest whole, halves to even, for |x| < 2^52: truncation gives floor(x) exactly there
// and x - floor(x) is exact, so the rounding needs no floating-point rounding mode. Where x is
// itself rounded and lands on a half, side() says where the value it stands for lies: below zero
// under the half, zero on it, above zero over it.
template <class Side> std::int64_t nearestHalfToEven(double x, const Side& side) noexcept {
    auto down = static_cast<std::int64_t>(x);
    if (static_cast<double>(down) > x) {
        --down;
    }
    const double fraction = x - static_cast<double>(down);
    if (fraction == 0.5) [[unlikely]] {
        const double beyond = side();
        return halfToEven(down, beyond < 0.0   ? Rest::BelowHalf
                                : beyond > 0.0 ? Rest::AboveHalf
                                               : Rest::Half);
    }
    // Off a half, no branch on the side: it follows the data (bench payroll).
    return down + static_cast<std::int64_t>(fraction > 0.5);
}

// The same for an x that is exactly the value to round.
inline std::int64_t nearestHalfToEven(double x) noexcept {
    return nearestHalfToEven(x, [] { return 0.0; });
}

// ---- Halves away from zero ------------------------------------------------------------------

// The rule itself, for a magnitude n (so away from zero is up): n moved up by half a unit, which
// truncated at the unit (by a division, or by leaving out the digits below it) is n rounded, a
// half going up. n + unit / 2 must not wrap, as it cannot for a Currency magnitude and a unit of
// up to 10^4.
template <Magnitude U>
constexpr U movedHalfAwayFromZero(U n, std::type_identity_t<U> unit) noexcept {
    return n + unit / 2;
}

// n / unit to the nearest whole, halves away from zero, for a magnitude n. unit > 0.
template <Magnitude U>
constexpr U quotientHalfAwayFromZero(U n, std::type_identity_t<U> unit) noexcept {
    return movedHalfAwayFromZero(n, unit) / unit;
}

// The same for a signed n. unit >= 2, so every result fits.
constexpr std::int64_t quotientHalfAwayFromZero(std::int64_t n, std::uint64_t unit) noexcept {
    const auto raw = static_cast<std::uint64_t>(n);
    const std::uint64_t rounded =
        quotientHalfAwayFromZero<std::uint64_t>(n < 0 ? 0 - raw : raw, unit);
    return static_cast<std::int64_t>(n < 0 ? 0 - rounded : rounded);
}

// ---- An amount that shows as zero has no sign -----------------------------------------------

// Whether an amount shows as negative: where it is below zero and does not show as zero (its
// magnitude rounded to the digits shown is not zero).
constexpr bool showsNegative(bool belowZero, bool showsAsZero) noexcept {
    return belowZero && !showsAsZero;
}

// ---- Invariants -----------------------------------------------------------------------------

// Ties go to the even neighbour on both sides of zero, and a sticky hair takes a tie up.
static_assert(quotientHalfToEven(std::int64_t{75}, 50) == 2 &&
              quotientHalfToEven(std::int64_t{-75}, 50) == -2 &&
              quotientHalfToEven(std::int64_t{125}, 50) == 2 &&
              quotientHalfToEven(std::int64_t{-125}, 50) == -2);
static_assert(shiftedHalfToEven(5, 1) == 2 && shiftedHalfToEven(5, 1, true) == 3 &&
              shiftedHalfToEven(7, 1) == 4);
// Halves away from zero takes every tie outwards.
static_assert(quotientHalfAwayFromZero(std::int64_t{50}, 100) == 1 &&
              quotientHalfAwayFromZero(std::int64_t{-50}, 100) == -1 &&
              quotientHalfAwayFromZero(std::int64_t{49}, 100) == 0 &&
              quotientHalfAwayFromZero(std::int64_t{5}, 3) == 2);
// The most a money text adds before it truncates, half of 10^4, cannot wrap any Currency
// magnitude.
static_assert(quotientHalfAwayFromZero(std::uint64_t{1} << 63, 10'000) == 922'337'203'685'478);
// The ends of the signed range: the magnitude of the most negative amount fits the unsigned
// type, and rounding it stays within the signed one.
static_assert(quotientHalfToEven(std::numeric_limits<std::int64_t>::min(), 2) ==
              std::numeric_limits<std::int64_t>::min() / 2);
static_assert(quotientHalfAwayFromZero(std::numeric_limits<std::int64_t>::min(), 10'000) ==
              -922'337'203'685'478);
static_assert(quotientHalfToEven(std::numeric_limits<std::int64_t>::max(), 10'000) ==
              922'337'203'685'478);

} // namespace calc::detail
