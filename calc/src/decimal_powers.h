#pragma once

#include <array>
#include <cstdint>

namespace calc::detail {

// The powers of ten up to the four decimals a Currency amount stores.
inline constexpr std::array<std::uint64_t, 5> powersOfTen{1, 10, 100, 1'000, 10'000};

// n / 10^exponent for an exponent of 0 to 4. Dividing by a constant compiles to a
// multiplication; dividing by a variable is a hardware division, several times as slow.
constexpr std::uint64_t dividedByPowerOfTen(std::uint64_t n, int exponent) noexcept {
    switch (exponent) {
    case 1:
        return n / 10;
    case 2:
        return n / 100;
    case 3:
        return n / 1'000;
    case 4:
        return n / 10'000;
    default:
        return n;
    }
}

static_assert(dividedByPowerOfTen(123'456, 2) == 1'234 && dividedByPowerOfTen(9, 0) == 9,
              "the division by a power of ten is exact integer division");

} // namespace calc::detail
