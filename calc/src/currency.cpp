#include "calc/currency.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "binary_rounding.h"
#include "int128.h"
#include "money_conversions.h"
#include "rounding.h"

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

} // namespace

// number = mantissa * 2^exponent exactly, with a 53-bit integer mantissa; times 10,000 it needs at
// most 67 bits, so the whole product and its rounding are exact in 128 bits.
Currency currencyOfLargeNumber(double number) {
    if (!std::isfinite(number)) {
        throw OverflowError(OverflowSubject::Money, currencyRange);
    }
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
    return withSign(number < 0, shiftedHalfToEven(scaled, -exponent));
}

// Above 2^53 units the conversion to double would already round: 2^64 * |units| is divided in
// 128 bits instead, which leaves over 100 significant bits and a sticky remainder.
double numberOfManyUnits(std::int64_t units) noexcept {
    const bool negative = units < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const UInt128 numerator = UInt128(magnitude) << 64;
    const UInt128 quotient = numerator / Currency::unitsPerWhole;
    const bool sticky = numerator % Currency::unitsPerWhole != 0;
    const double value = toDouble(quotient, sticky, -64);
    return negative ? -value : value;
}

} // namespace detail

Currency currencyFromNumber(double number) {
    return detail::currencyOf(number);
}

Currency multiply(Currency a, Currency b) {
    using namespace detail;
    // Two 64-bit factors give at most 126 bits of magnitude: the product itself never overflows.
    const Int128 product = Int128(a.units()) * Int128(b.units());
    const bool negative = product < 0;
    const UInt128 magnitude = negative ? UInt128(0) - UInt128(product) : UInt128(product);
    return withSign(negative, quotientHalfToEven<UInt128>(magnitude, Currency::unitsPerWhole));
}

double numberFromCurrency(Currency amount) noexcept {
    return detail::numberOf(amount);
}

} // namespace calc
