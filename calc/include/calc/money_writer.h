#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/currency.h"
#include "calc/money_format.h"
#include "calc/money_text.h"

namespace calc {

// Fast layer, for the window's path (bench windowPath; moneyTextManyLocales beside
// moneyTextManyLocalesEachCall). The money text of one format and one set of options, worked out
// once for writing many amounts: text(amount) is moneyText(amount, options, format) for every
// amount, without redoing the layout on each call. Holds copies of what it needs, so the format
// may go away after.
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

        // Writes the piece at `at`, and over up to `capacity` bytes in all; gives its end.
        friend char* put(char* at, const Piece& piece) noexcept {
            std::memcpy(at, piece.bytes.data(), capacity);
            return at + piece.size;
        }
    };
    // What stands before and after the number, sign, symbol and blanks included.
    struct Affixes {
        Piece before;
        Piece after;
    };
    // The number's layout, as calc's money layout describes it.
    struct Number {
        Piece decimal;
        Piece groupSeparator;
        std::uint32_t separators = 0; // bit n set: a separator after the digit n from the right
        int digits = 2;
        int shown = 2; // digits after the separator that come from the amount; the rest are zeros
        bool leadingDigit = true;
    };

    // Formats with a piece too long for inline copies are written by moneyText itself.
    MoneyFormat format_;
    MoneyTextOptions options_;
    bool inline_ = true;

    Affixes positive_; // also for amounts that show as zero
    Affixes negative_;
    Number number_;
};

} // namespace calc
