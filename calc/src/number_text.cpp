#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "binary_rounding.h"
#include "number_reading.h"

namespace calc {
namespace detail {
namespace {

// Walks the text as the reading rule sees it: with blanks, tabs and line feeds left out.
class Cursor {
public:
    explicit Cursor(std::string_view text) noexcept : text_(text) { skipBlanks(); }

    // The current character, or NUL at the end (NUL cannot continue a number either).
    [[nodiscard]] char peek() const noexcept { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void advance() noexcept {
        ++pos_;
        skipBlanks();
    }

    // Where the cursor stands, blanks passed, as a byte offset into the text; rewind() goes back
    // to an offset it gave, where a character turns out not to continue the number after all.
    [[nodiscard]] std::size_t position() const noexcept { return pos_; }
    void rewind(std::size_t position) noexcept { pos_ = position; }

    // Fast layer, for long texts (bench numberFromLongText). Passes over digits and blanks 16
    // bytes at a time, up to the first block that holds
    // anything else (read byte by byte by the caller): for the digits past the kept ones, which
    // only count. Adds the digits passed to `digits` and sets `nonzero` if one of them is.
    void passDigitsAndBlanks(std::int64_t& digits, bool& nonzero) noexcept;

private:
    void skipBlanks() noexcept {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Sixteen bytes as one value: GCC and Clang compile their lane-wise operations to the target's
// vector instructions (SSE2 on every x86-64), with no intrinsics tied to one processor.
using Block = std::uint8_t __attribute__((vector_size(16)));
using BlockMask = std::int8_t __attribute__((vector_size(16)));
using BlockHalves = std::uint64_t __attribute__((vector_size(16)));

// The sum of the sixteen byte lanes.
std::int64_t laneSum(Block lanes) noexcept {
    const auto halves = reinterpret_cast<BlockHalves>(lanes);
    constexpr std::uint64_t evenBytes = 0x00ff'00ff'00ff'00ff;
    std::int64_t sum = 0;
    for (int i = 0; i < 2; ++i) {
        const std::uint64_t pairs = (halves[i] & evenBytes) + ((halves[i] >> 8) & evenBytes);
        sum += static_cast<std::int64_t>((pairs * 0x0001'0001'0001'0001) >> 48);
    }
    return sum;
}

void Cursor::passDigitsAndBlanks(std::int64_t& digits, bool& nonzero) noexcept {
    // `values` collects the digits' values, nonzero once any digit is; `counts` counts each
    // lane's digits downwards (a true comparison is all ones, minus one), and goes into `digits`
    // before a lane can wrap.
    Block counts{};
    Block values{};
    int pairsCounted = 0;
    const auto classify = [](const char* at, Block& value) {
        Block bytes;
        std::memcpy(&bytes, at, sizeof bytes);
        value = static_cast<Block>(bytes - '0');
        const auto blank = (bytes == ' ') | (bytes == '\t') | (bytes == '\n');
        return std::pair{reinterpret_cast<Block>(value < 10), reinterpret_cast<Block>(blank)};
    };
    while (text_.size() - pos_ >= 2 * sizeof(Block)) {
        Block first;
        Block second;
        const auto [digitsA, blanksA] = classify(text_.data() + pos_, first);
        const auto [digitsB, blanksB] = classify(text_.data() + pos_ + sizeof(Block), second);
        const auto known = reinterpret_cast<BlockHalves>(digitsA | blanksA) &
                           reinterpret_cast<BlockHalves>(digitsB | blanksB);
        if ((known[0] & known[1]) != ~std::uint64_t{0}) {
            break;
        }
        counts += digitsA + digitsB;
        values |= (first & digitsA) | (second & digitsB);
        pos_ += 2 * sizeof(Block);
        if (++pairsCounted == 127) {
            digits += laneSum(static_cast<Block>(-counts));
            counts = Block{};
            pairsCounted = 0;
        }
    }
    digits += laneSum(static_cast<Block>(-counts));
    const auto seen = reinterpret_cast<BlockHalves>(values);
    nonzero = nonzero || (seen[0] | seen[1]) != 0;
    skipBlanks();
}

bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

int digitValue(char c, int base) noexcept {
    int value = base; // not a digit of this base
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

// Decimal exponents are kept far inside int64 so that their sums cannot overflow; anything beyond
// +-400 already decides the result as infinity or zero.
constexpr std::int64_t exponentCap = 1'000'000'000'000;

std::int64_t capped(std::int64_t e) noexcept {
    return std::clamp(e, -exponentCap, exponentCap);
}

// Correct rounding needs at most 768 significant digits (the longest exact halfway point between
// two doubles); digits beyond the kept ones only matter through whether any is nonzero, which a
// final sticky "1" stands for.
constexpr std::size_t keptDigits = 800;

// A decimal number as the general reader takes it in: 0.<digits> * 10^exponent, with no leading
// zero among the digits.
class DecimalReader {
public:
    explicit DecimalReader(bool negative) noexcept : negative_(negative) {
        buffer_[0] = '0';
        buffer_[1] = '.';
    }

    // Takes what the typed-figure loop read as if this reader had read it: `digits` with
    // `decimals` of them after the period.
    void takeFigure(std::uint64_t digits, int decimals, bool anyDigit) noexcept {
        anyDigit_ = anyDigit;
        if (digits != 0) {
            const auto written =
                std::to_chars(buffer_.data() + kept_, buffer_.data() + buffer_.size(), digits);
            kept_ = static_cast<std::size_t>(written.ptr - buffer_.data());
            mantissa_ = digits;
        }
        exponent_ = static_cast<std::int64_t>(kept_ - 2) - decimals;
    }

    // The digits before the period.
    void readWhole(Cursor& cursor) noexcept {
        for (; isDigit(cursor.peek()); cursor.advance()) {
            anyDigit_ = true;
            if (keptAll()) {
                std::int64_t passed = 0;
                cursor.passDigitsAndBlanks(passed, sticky_);
                exponent_ = capped(exponent_ + passed);
                if (!isDigit(cursor.peek())) {
                    break;
                }
            }
            if (kept_ > 2 || cursor.peek() != '0') {
                take(cursor.peek());
                exponent_ = capped(exponent_ + 1);
            }
        }
    }

    // The digits after the period.
    void readFraction(Cursor& cursor) noexcept {
        for (; isDigit(cursor.peek()); cursor.advance()) {
            anyDigit_ = true;
            if (keptAll()) {
                std::int64_t passed = 0;
                cursor.passDigitsAndBlanks(passed, sticky_);
                if (!isDigit(cursor.peek())) {
                    break;
                }
            }
            if (kept_ > 2 || cursor.peek() != '0') {
                take(cursor.peek());
            } else {
                exponent_ = capped(exponent_ - 1);
            }
        }
    }

    // An exponent of E, e, D or d, if one follows, and then the number; 0 without any digit.
    double finish(Cursor& cursor) noexcept {
        if (!anyDigit_) {
            return 0.0;
        }
        const char e = cursor.peek();
        if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
            const std::size_t letter = cursor.position();
            cursor.advance();
            bool negativeExponent = false;
            if (cursor.peek() == '+' || cursor.peek() == '-') {
                negativeExponent = cursor.peek() == '-';
                cursor.advance();
            }
            // Without digits the letter does not continue the number: the exponent stays 0.
            if (!isDigit(cursor.peek())) {
                cursor.rewind(letter);
            }
            std::int64_t written = 0;
            for (; isDigit(cursor.peek()); cursor.advance()) {
                written = capped(written * 10 + (cursor.peek() - '0'));
            }
            exponent_ = capped(exponent_ + (negativeExponent ? -written : written));
        }
        return value();
    }

    // Whether any digit was taken: without one there is no number.
    [[nodiscard]] bool anyDigit() const noexcept { return anyDigit_; }

    // The double nearest the digits taken, halves to even.
    double value() noexcept {
        const double zero = negative_ ? -0.0 : 0.0;
        const double infinity = negative_ ? -std::numeric_limits<double>::infinity()
                                          : std::numeric_limits<double>::infinity();
        if (kept_ == 2) {
            return zero;
        }
        // 0.d * 10^310 >= 1e309 exceeds every double; 0.d * 10^-325 < 1e-325 is below half the
        // least subnormal. Between the two the reader decides.
        if (exponent_ >= 310) {
            return infinity;
        }
        if (exponent_ < -324) {
            return zero;
        }
        const auto significant = static_cast<std::int64_t>(kept_ - 2);
        if (double scaled = 0.0;
            significant <= 19 && exactlyScaled(mantissa_, exponent_ - significant, scaled)) {
            return negative_ ? -scaled : scaled;
        }
        if (sticky_) {
            buffer_[kept_++] = '1';
        }
        buffer_[kept_++] = 'e';
        const auto written =
            std::to_chars(buffer_.data() + kept_, buffer_.data() + buffer_.size(), exponent_);
        double read = 0.0;
        const auto result = std::from_chars(buffer_.data(), written.ptr, read);
        if (result.ec == std::errc::result_out_of_range) {
            return exponent_ > 0 ? infinity : zero;
        }
        return negative_ ? -read : read;
    }

private:
    // Keeps a significant digit; past the kept ones, only whether it is nonzero counts.
    void take(char digit) noexcept {
        if (kept_ - 2 < keptDigits) {
            if (kept_ - 2 < 19) {
                mantissa_ = mantissa_ * 10 + static_cast<std::uint64_t>(digit - '0');
            }
            buffer_[kept_++] = digit;
        } else {
            sticky_ = sticky_ || digit != '0';
        }
    }
    [[nodiscard]] bool keptAll() const noexcept { return kept_ - 2 == keptDigits; }

    std::array<char, keptDigits + 32> buffer_; // NOLINT: written before it is read
    std::size_t kept_ = 2;                     // after "0."
    std::uint64_t mantissa_ = 0;               // the first 19 significant digits
    std::int64_t exponent_ = 0;
    bool sticky_ = false;
    bool anyDigit_ = false;
    bool negative_;
};

// Sets `found` where a number stands at the cursor; leaves the cursor on the first character the
// number does not take.
double readDecimal(Cursor& cursor, bool& found) noexcept {
    bool negative = false;
    if (cursor.peek() == '+' || cursor.peek() == '-') {
        negative = cursor.peek() == '-';
        cursor.advance();
    }
    DecimalReader reader(negative);
    reader.readWhole(cursor);
    if (cursor.peek() == '.') {
        cursor.advance();
        reader.readFraction(cursor);
    }
    found = reader.anyDigit();
    return reader.finish(cursor);
}

// Hexadecimal and octal digits are whole bits: the first 120 or so significant bits are kept
// exactly, the rest only count (for the exponent) and as a sticky bit.
double readPowerOfTwoInteger(Cursor& cursor, int base, bool& found) noexcept {
    const int bitsPerDigit = base == 16 ? 4 : 3;
    UInt128 bits = 0;
    int dropped = 0;
    bool sticky = false;
    found = digitValue(cursor.peek(), base) >= 0;
    for (int digit = digitValue(cursor.peek(), base); digit >= 0;
         cursor.advance(), digit = digitValue(cursor.peek(), base)) {
        if ((bits >> (128 - bitsPerDigit)) == 0) {
            bits = (bits << bitsPerDigit) | UInt128(static_cast<unsigned>(digit));
        } else {
            dropped = std::min(dropped + bitsPerDigit, 1 << 20); // 2^(2^20) is long past infinity
            sticky = sticky || digit != 0;
        }
    }
    return toDouble(bits, sticky, dropped);
}

// The whole rule from the cursor on; sets `found` where a number stands there.
double readAnyNumber(Cursor& cursor, bool& found) noexcept {
    found = false;
    if (cursor.peek() != '&') {
        return readDecimal(cursor, found);
    }
    cursor.advance();
    const char radix = cursor.peek();
    if (radix != 'H' && radix != 'h' && radix != 'O' && radix != 'o') {
        return 0.0;
    }
    cursor.advance();
    return readPowerOfTwoInteger(cursor, radix == 'H' || radix == 'h' ? 16 : 8, found);
}

} // namespace

// A text that begins with a blank or "&": the whole rule, from its start.
GeneralReading readWholeText(std::string_view text) noexcept {
    Cursor cursor(text);
    GeneralReading reading;
    reading.number = readAnyNumber(cursor, reading.found);
    reading.end = cursor.position();
    return reading;
}

GeneralReading readRest(std::string_view text, std::size_t at, FigureSoFar soFar) noexcept {
    Cursor cursor(text.substr(at));
    DecimalReader reader(soFar.negative);
    reader.takeFigure(soFar.digits, soFar.decimals, soFar.anyDigit);
    if (!soFar.period) {
        reader.readWhole(cursor);
        if (cursor.peek() == '.') {
            cursor.advance();
            reader.readFraction(cursor);
        }
    } else {
        reader.readFraction(cursor);
    }
    GeneralReading reading;
    reading.found = reader.anyDigit();
    reading.number = reader.finish(cursor);
    reading.end = at + cursor.position();
    return reading;
}

double nearestDouble(std::uint64_t digits, int decimals, bool negative) noexcept {
    DecimalReader reader(negative);
    reader.takeFigure(digits, decimals, true);
    return reader.value();
}

} // namespace detail

double numberFromText(std::string_view text) noexcept {
    return detail::numberOf(detail::readNumber(text));
}

NumberExtent numberExtent(std::string_view text) noexcept {
    // The same one pass as every reading (readFigure), for a caller that wants only its extent.
    const detail::Reading reading = detail::readNumber(text);
    return {reading.end, reading.found};
}

} // namespace calc
