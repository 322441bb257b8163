#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/currency.h"
#include "calc/money_format.h"

namespace calc {

// The money text of one format and one set of options, worked out once for writing many amounts:
// text(amount) is moneyText(amount, options, format) for every amount, without redoing the
// layout on each call. Holds copies of what it needs, so the format may go away after.
class MoneyWriter {
public:
    // Throws std::invalid_argument where moneyText would: for a digitsAfterDecimal outside its
    // range.
    MoneyWriter(const MoneyFormat& format, const MoneyTextOptions& options);

    // Never throws anything but std::bad_alloc.
    [[nodiscard]] std::string text(Currency amount) const;

private:
    // A short text kept inline and copied as one fixed block, which costs less than copying its
    // bytes one by one or calling the C library's memcpy for a few bytes.
    struct Piece {
        static constexpr std::size_t capacity = 16;
        std::array<char, capacity> bytes{};
        std::size_t size = 0;
    };
    // What stands before and after the number, sign, symbol and blanks included.
    struct Affixes {
        Piece before;
        Piece after;
    };

    char* writeWhole(char* at, std::uint64_t whole) const noexcept;

    // Formats with a piece too long for inline copies are written by moneyText itself.
    MoneyFormat format_;
    MoneyTextOptions options_;
    bool inline_ = true;

    Affixes positive_; // also for amounts that show as zero
    Affixes negative_;
    Piece decimal_;
    Piece groupSeparator_;
    // Bit n set: a separator follows the digit that has n digits to its right.
    std::uint32_t separatorsBefore_ = 0;
    int digits_ = 2;
    int shown_ = 2; // digits after the separator that come from the amount; the rest are zeros
    std::uint64_t lastDigitUnit_ = 100; // stored units in one of the last digit shown
    bool leadingDigit_ = true;
};

} // namespace calc
