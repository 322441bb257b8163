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
#include "typed_figure.h"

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

    // Passes over digits and blanks 16 bytes at a time, up to the first block that holds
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

constexpr std::array<double, 23> exactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// An integer up to 2^53 times or over a power of ten up to 10^22: both exact doubles, so the one
// operation rounds once, correctly.
bool exactlyScaled(std::uint64_t mantissa, std::int64_t scale, double& value) noexcept {
    if (mantissa > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) {
        return false;
    }
    const double m = static_cast<double>(mantissa);
    const double p = exactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
    value = scale < 0 ? m / p : m * p;
    return true;
}

// The usual typed figure, read exactly, then scaled by one exact operation. False for every
// other text, which the full reader takes.
bool readPlainDecimal(std::string_view text, double& value) noexcept {
    TypedFigure figure;
    if (!TypedFigure::read(text, figure) ||
        !exactlyScaled(figure.digits, -figure.decimals, value)) {
        return false;
    }
    value = figure.negative ? -value : value;
    return true;
}

// Sets `found` where a number stands at the cursor; leaves the cursor on the first character the
// number does not take.
double readDecimal(Cursor& cursor, bool& found) noexcept {
    bool negative = false;
    if (cursor.peek() == '+' || cursor.peek() == '-') {
        negative = cursor.peek() == '-';
        cursor.advance();
    }
    // The value is 0.<digits> * 10^exponent, with no leading zero among the digits.
    std::array<char, keptDigits + 32> buffer; // NOLINT: written before it is read
    std::size_t kept = 2;                     // after "0."
    std::uint64_t mantissa = 0;               // the first 19 significant digits
    buffer[0] = '0';
    buffer[1] = '.';
    bool sticky = false;
    bool anyDigit = false;
    std::int64_t exponent = 0;
    auto take = [&](char digit) {
        if (kept - 2 < keptDigits) {
            if (kept - 2 < 19) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(digit - '0');
            }
            buffer[kept++] = digit;
        } else {
            sticky = sticky || digit != '0';
        }
    };
    const auto keptAll = [&kept] { return kept - 2 == keptDigits; };
    for (; isDigit(cursor.peek()); cursor.advance()) {
        anyDigit = true;
        if (keptAll()) {
            std::int64_t passed = 0;
            cursor.passDigitsAndBlanks(passed, sticky);
            exponent = capped(exponent + passed);
            if (!isDigit(cursor.peek())) {
                break;
            }
        }
        if (kept > 2 || cursor.peek() != '0') {
            take(cursor.peek());
            exponent = capped(exponent + 1);
        }
    }
    if (cursor.peek() == '.') {
        cursor.advance();
        for (; isDigit(cursor.peek()); cursor.advance()) {
            anyDigit = true;
            if (keptAll()) {
                std::int64_t passed = 0;
                cursor.passDigitsAndBlanks(passed, sticky);
                if (!isDigit(cursor.peek())) {
                    break;
                }
            }
            if (kept > 2 || cursor.peek() != '0') {
                take(cursor.peek());
            } else {
                exponent = capped(exponent - 1);
            }
        }
    }
    found = anyDigit;
    if (!anyDigit) {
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
        std::int64_t written = 0;
        if (!isDigit(cursor.peek())) {
            cursor.rewind(letter);
        }
        for (; isDigit(cursor.peek()); cursor.advance()) {
            written = capped(written * 10 + (cursor.peek() - '0'));
        }
        exponent = capped(exponent + (negativeExponent ? -written : written));
    }
    const double zero = negative ? -0.0 : 0.0;
    const double infinity = negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    if (kept == 2) {
        return zero;
    }
    // 0.d * 10^310 >= 1e309 exceeds every double; 0.d * 10^-325 < 1e-325 is below half the least
    // subnormal. Between the two the reader decides.
    if (exponent >= 310) {
        return infinity;
    }
    if (exponent < -324) {
        return zero;
    }
    const auto significant = static_cast<std::int64_t>(kept - 2);
    if (double value = 0.0;
        significant <= 19 && exactlyScaled(mantissa, exponent - significant, value)) {
        return negative ? -value : value;
    }
    if (sticky) {
        buffer[kept++] = '1';
    }
    buffer[kept++] = 'e';
    const auto written =
        std::to_chars(buffer.data() + kept, buffer.data() + buffer.size(), exponent);
    double value = 0.0;
    const auto read = std::from_chars(buffer.data(), written.ptr, value);
    if (read.ec == std::errc::result_out_of_range) {
        return exponent > 0 ? infinity : zero;
    }
    return negative ? -value : value;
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

// Every other text: blanks to drop, exponents, hexadecimal and octal, long digit strings. Out of
// line, so that the plain reader's calls carry none of its weight.
[[gnu::noinline]] double readAnyNumber(Cursor& cursor, bool& found) noexcept {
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
} // namespace detail

double numberFromText(std::string_view text) noexcept {
    if (double value = 0.0; detail::readPlainDecimal(text, value)) {
        return value;
    }
    detail::Cursor cursor(text);
    bool found = false;
    return detail::readAnyNumber(cursor, found);
}

NumberExtent numberExtent(std::string_view text) noexcept {
    detail::Cursor cursor(text);
    NumberExtent extent;
    static_cast<void>(detail::readAnyNumber(cursor, extent.found));
    extent.end = cursor.position();
    return extent;
}

} // namespace calc
