#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace calc {

// The value of the computation that overflowed.
enum class OverflowSubject : std::uint8_t {
    Hours, // the hours worked, as read from text
    Sales, // the store's sales, as read from text
    Bonus, // the bonus the rule worked out
    Money, // any other amount converted to or multiplied as Currency
};

// The values a subject accepts, as exact decimals of four places counted in ten-thousandths (the
// stored units of Currency): from `lowest`, included, to `highest`, included or not.
struct AcceptedRange {
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    bool highestIncluded = true;

    friend bool operator==(const AcceptedRange&, const AcceptedRange&) = default;
};

// The one error of the computation: a value that does not fit its type. It carries what
// overflowed and the range that value must lie in; the program words the message for the user.
// what() names the subject for logs only.
class OverflowError : public std::overflow_error {
public:
    OverflowError(OverflowSubject subject, AcceptedRange accepted);

    [[nodiscard]] OverflowSubject subject() const noexcept { return subject_; }
    [[nodiscard]] const AcceptedRange& accepted() const noexcept { return accepted_; }

private:
    OverflowSubject subject_;
    AcceptedRange accepted_;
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

    // The stored integer: ten-thousandths.
    [[nodiscard]] constexpr std::int64_t units() const noexcept { return units_; }

    friend constexpr auto operator<=>(Currency, Currency) noexcept = default;

private:
    constexpr explicit Currency(std::int64_t units) noexcept : units_(units) {}

    std::int64_t units_ = 0;
};

static_assert(sizeof(Currency) == sizeof(std::int64_t), "Currency is exactly its stored integer");

// Every amount Currency holds.
inline constexpr AcceptedRange currencyRange{std::numeric_limits<std::int64_t>::min(),
                                             std::numeric_limits<std::int64_t>::max(), true};

// The number times 10,000, rounded from its exact value to the nearest stored unit, halves to
// even: 0.03125 gives 312 units, 0.09375 gives 938. Throws OverflowError for infinity, NaN and
// amounts outside the Currency range, with the subject Money. Never rounds twice.
[[nodiscard]] Currency currencyFromNumber(double number);

// The exact product of the two amounts, rounded to a whole stored unit, halves to even.
// Throws OverflowError (Money) when the rounded product lies outside the Currency range.
[[nodiscard]] Currency multiply(Currency a, Currency b);

// The amount as the double nearest to units / 10,000, rounded once, also above 2^53 units where
// a plain division would round twice. Never fails.
[[nodiscard]] double numberFromCurrency(Currency amount) noexcept;

} // namespace calc
