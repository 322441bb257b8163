#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace calc {

// The one error of the computation: a value that does not fit its type.
// what() is a short English sentence fit for a message box.
class OverflowError : public std::overflow_error {
public:
    explicit OverflowError(const std::string& message) : std::overflow_error(message) {}
};

// An amount of money as a signed 64-bit count of ten-thousandths, so every amount has exactly
// four decimal places. The range is -922,337,203,685,477.5808 to 922,337,203,685,477.5807.
class Currency {
public:
    static constexpr std::int64_t unitsPerWhole = 10'000;

    constexpr Currency() noexcept = default;

    // The amount whose stored integer is `units`; 0.02 is fromUnits(200). Never fails.
    [[nodiscard]] static constexpr Currency fromUnits(std::int64_t units) noexcept {
        return Currency(units);
    }

    [[nodiscard]] constexpr std::int64_t units() const noexcept { return units_; }

    friend constexpr auto operator<=>(Currency, Currency) noexcept = default;

private:
    constexpr explicit Currency(std::int64_t units) noexcept : units_(units) {}

    std::int64_t units_ = 0;
};

static_assert(sizeof(Currency) == sizeof(std::int64_t), "Currency is exactly its stored integer");

// The number times 10,000, rounded from its exact value to the nearest stored unit, halves to
// even: 0.03125 gives 312 units, 0.09375 gives 938. Throws OverflowError for infinity, NaN and
// amounts outside the Currency range. Never rounds twice.
[[nodiscard]] Currency currencyFromNumber(double number);

// The exact product of the two amounts, rounded to a whole stored unit, halves to even.
// Throws OverflowError when the rounded product lies outside the Currency range.
[[nodiscard]] Currency multiply(Currency a, Currency b);

// The amount as the double nearest to units / 10,000, rounded once, also above 2^53 units where
// a plain division would round twice. Never fails.
[[nodiscard]] double numberFromCurrency(Currency amount) noexcept;

} // namespace calc
