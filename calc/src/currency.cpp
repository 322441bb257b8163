#include "calc/currency.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "binary_rounding.h"
#include "int128.h"
#include "unit_rounding.h"

namespace calc {

namespace {

const char* subjectName(OverflowSubject subject) noexcept {
    switch (subject) {
    case OverflowSubject::Hours:
        return "calc: hours out of range";
    case OverflowSubject::Sales:
        return "calc: sales out of range";
    case OverflowSubject::Bonus:
        return "calc: bonus out of range";
    case OverflowSubject::Money:
        break;
    }
    return "calc: money value out of range";
}

} // namespace

OverflowError::OverflowError(OverflowSubject subject, AcceptedRange accepted)
    : std::overflow_error(subjectName(subject)), subject_(subject), accepted_(accepted) {}

namespace detail {
namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr UInt128 int64MinMagnitude = UInt128{1} << 63;

// `magnitude` with the sign, or overflow when it leaves the signed 64-bit range.
Currency withSign(bool negative, UInt128 magnitude) {
    if (negative ? magnitude > int64MinMagnitude : magnitude > UInt128(int64Max)) {
        throw OverflowError(OverflowSubject::Money, currencyRange);
    }
    const auto low = static_cast<std::uint64_t>(magnitude);
    return Currency::fromUnits(negative ? static_cast<std::int64_t>(0 - low)
                                        : static_cast<std::int64_t>(low));
}

// n / 2^shift rounded to the nearest integer, halves to even.
UInt128 shiftRightHalfEven(UInt128 n, int shift) {
    if (shift == 0) {
        return n;
    }
    if (shift > 127) {
        return 0; // every caller's n is below 2^127, so the quotient is below one half
    }
    const UInt128 quotient = n >> shift;
    const UInt128 remainder = n - (quotient << shift);
    const UInt128 half = UInt128{1} << (shift - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    return quotient + (up ? 1 : 0);
}

} // namespace
} // namespace detail

Currency currencyFromNumber(double number) {
    using namespace detail;
    if (std::int64_t units = 0; fewUnitsFromNumber(number, units)) {
        return Currency::fromUnits(units);
    }
    if (!std::isfinite(number)) {
        throw OverflowError(OverflowSubject::Money, currencyRange);
    }
    // number = mantissa * 2^exponent exactly, with a 53-bit integer mantissa; times 10,000 it
    // needs at most 67 bits, so the whole product and its rounding are exact in 128 bits.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(number), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const UInt128 scaled = UInt128(mantissa) * Currency::unitsPerWhole;
    if (exponent >= 0) {
        if (exponent > 63 || (scaled >> (127 - exponent)) != 0) {
            throw OverflowError(OverflowSubject::Money, currencyRange);
        }
        return withSign(number < 0, scaled << exponent);
    }
    return withSign(number < 0, shiftRightHalfEven(scaled, -exponent));
}

Currency multiply(Currency a, Currency b) {
    using namespace detail;
    std::int64_t narrow = 0;
    if (!__builtin_mul_overflow(a.units(), b.units(), &narrow)) {
        // The common case in 64 bits, where dividing by a constant is a multiplication.
        const std::int64_t quotient = narrow / Currency::unitsPerWhole;
        const std::int64_t remainder = narrow % Currency::unitsPerWhole;
        const std::int64_t twice = (remainder < 0 ? -remainder : remainder) * 2;
        const std::int64_t away = narrow < 0 ? -1 : 1;
        const bool up = twice > Currency::unitsPerWhole ||
                        (twice == Currency::unitsPerWhole && (quotient & 1) != 0);
        return Currency::fromUnits(quotient + (up ? away : 0));
    }
    // Two 64-bit factors give at most 126 bits of magnitude: the product itself never overflows.
    const Int128 product = Int128(a.units()) * Int128(b.units());
    const bool negative = product < 0;
    const UInt128 magnitude = negative ? UInt128(0) - UInt128(product) : UInt128(product);
    const UInt128 divisor = Currency::unitsPerWhole;
    UInt128 quotient = magnitude / divisor;
    const UInt128 twiceRemainder = (magnitude % divisor) * 2;
    if (twiceRemainder > divisor || (twiceRemainder == divisor && (quotient & 1) != 0)) {
        ++quotient;
    }
    return withSign(negative, quotient);
}

double numberFromCurrency(Currency amount) noexcept {
    using namespace detail;
    const std::int64_t units = amount.units();
    if (double number = 0.0; numberFromFewUnits(units, number)) {
        return number;
    }
    // Above 2^53 units the conversion to double would already round: divide 2^64 * |units| in
    // 128 bits instead, which leaves over 100 significant bits and a sticky remainder.
    const bool negative = units < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const UInt128 numerator = UInt128(magnitude) << 64;
    const UInt128 quotient = numerator / Currency::unitsPerWhole;
    const bool sticky = numerator % Currency::unitsPerWhole != 0;
    const double value = toDouble(quotient, sticky, -64);
    return negative ? -value : value;
}

} // namespace calc
