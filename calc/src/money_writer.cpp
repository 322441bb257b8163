#include "calc/money_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

#include "money_layout.h"

namespace calc {
namespace detail {
namespace {

// The output buffer: the longest inline text plus the slack that fixed-size copies write past
// their piece.
constexpr std::size_t bufferSize = 160;
constexpr std::size_t slack = 16;
// The longest text a std::string holds without allocating, in the usual library.
constexpr std::size_t shortText = 15;

// The first `length` bytes, at most shortText, as a string. Copies of a constant length compile to
// a few moves, where a copy of the length written would call memcpy; the string then only drops
// its tail.
std::string shortString(const char* bytes, std::size_t length) {
    std::string text(shortText, '\0');
    std::memcpy(text.data(), bytes, shortText);
    text.resize(length);
    return text;
}

// "00" to "99": two digits per division by 100 halves the divisions of the usual digit loop.
constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

constexpr std::array<std::uint64_t, 20> wholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The decimal digits of n, 1 for 0: from its bit width, which fixes the count up to one.
// n | 1 has as many digits as n, as no power of ten above 1 is odd.
int digitCount(std::uint64_t n) noexcept {
    const std::uint64_t odd = n | 1;
    const auto estimate = static_cast<std::size_t>((std::bit_width(odd) * 1233) >> 12); // log10(2)
    return static_cast<int>(estimate) + (odd >= wholePowersOfTen[estimate] ? 1 : 0);
}

void putPair(char* at, std::uint64_t pair) noexcept {
    std::memcpy(at, &digitPairs[2 * pair], 2);
}

// Splits the plan's text where the number stands.
std::pair<std::string, std::string> affixesOf(const Plan& plan) {
    std::string text;
    StringWriter out{text};
    std::size_t numberAt = 0;
    putAmount(out, plan, [&text, &numberAt](StringWriter&) { numberAt = text.size(); });
    return {text.substr(0, numberAt), text.substr(numberAt)};
}

// The group ends of the plan's grouping as bits, counted in digits from the right: where the
// general writer puts its separators.
std::uint32_t separatorBits(const Plan& plan) noexcept {
    if (plan.groupSizes == nullptr) {
        return 0;
    }
    const std::vector<int>& sizes = *plan.groupSizes;
    std::uint32_t bits = 0;
    int end = 0;
    for (std::size_t group = 0;; ++group) {
        int size = 0;
        if (group < sizes.size()) {
            size = sizes[group];
        } else if (plan.groupsRepeat) {
            size = sizes.back();
        }
        // A group of no size keeps the rest together; past the longest amount nothing follows.
        if (size <= 0 || size >= static_cast<int>(maxWholeDigits) - end) {
            return bits;
        }
        end += size;
        bits |= std::uint32_t{1} << end;
    }
}

} // namespace
} // namespace detail

MoneyWriter::MoneyWriter(const MoneyFormat& format, const MoneyTextOptions& options)
    : format_(format), options_(options) {
    using namespace detail;
    digits_ = resolvedDigits(options, format);
    // One whole unit shows as nonzero with any digits, so it gives the negative layout.
    const Plan positive = makePlan(Currency{}, digits_, options, format);
    const Plan negative =
        makePlan(Currency::fromUnits(-Currency::unitsPerWhole), digits_, options, format);
    const auto [positiveBefore, positiveAfter] = affixesOf(positive);
    const auto [negativeBefore, negativeAfter] = affixesOf(negative);
    const std::string_view pieces[] = {positiveBefore, positiveAfter,    negativeBefore,
                                       negativeAfter,  positive.decimal, positive.groupSeparator};
    const std::array<Piece*, 6> targets{&positive_.before, &positive_.after, &negative_.before,
                                        &negative_.after,  &decimal_,        &groupSeparator_};
    std::size_t longest = static_cast<std::size_t>(digits_) + maxWholeDigits +
                          (maxWholeDigits - 1) * positive.groupSeparator.size() +
                          positive.decimal.size() +
                          std::max(positiveBefore.size() + positiveAfter.size(),
                                   negativeBefore.size() + negativeAfter.size());
    inline_ = longest + slack <= bufferSize;
    for (std::size_t i = 0; i < targets.size() && inline_; ++i) {
        inline_ = pieces[i].size() <= Piece::capacity;
        if (inline_) {
            std::copy(pieces[i].begin(), pieces[i].end(), targets[i]->bytes.begin());
            targets[i]->size = pieces[i].size();
        }
    }
    separatorsBefore_ = separatorBits(positive);
    shown_ = positive.shown;
    lastDigitUnit_ = powersOfTen[static_cast<std::size_t>(storedDigits - shown_)];
    leadingDigit_ = positive.leadingDigit;
}

inline char* MoneyWriter::writeWhole(char* at, std::uint64_t whole) const noexcept {
    using namespace detail;
    const int count = digitCount(whole);
    const std::uint32_t separators = separatorsBefore_ & ((std::uint32_t{1} << count) - 1);
    // Without separators the digits go straight to their place; with them, through a buffer.
    std::array<char, maxWholeDigits + 1> digits; // NOLINT: the first `count` are written and read
    char* const to = separators == 0 ? at : digits.data();
    char* last = to + count;
    for (; whole >= 100; whole /= 100) {
        last -= 2;
        putPair(last, whole % 100);
    }
    if (whole >= 10) {
        putPair(to, whole);
    } else {
        *to = static_cast<char>('0' + whole);
    }
    if (separators == 0) {
        return at + count;
    }
    for (int left = count; left > 0;) {
        *at++ = digits[static_cast<std::size_t>(count - left)];
        --left;
        if ((separators >> left & 1) != 0) {
            std::memcpy(at, groupSeparator_.bytes.data(), Piece::capacity);
            at += groupSeparator_.size;
        }
    }
    return at;
}

std::string MoneyWriter::text(Currency amount) const {
    using namespace detail;
    if (!inline_) {
        return moneyText(amount, options_, format_);
    }
    const std::int64_t units = amount.units();
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    // Half away from zero at the last digit shown; magnitude <= 2^63, so this cannot wrap. The
    // whole part and the four stored decimals of the sum hold the shown digits in front, so the
    // only divisions are by the constant 10,000.
    const std::uint64_t roundedUp = magnitude + lastDigitUnit_ / 2;
    const std::uint64_t whole = roundedUp / 10'000;
    const std::uint64_t decimals = roundedUp % 10'000;
    // An amount that shows as zero shows without a sign.
    const Affixes& affixes = units < 0 && roundedUp >= lastDigitUnit_ ? negative_ : positive_;

    std::array<char, bufferSize> buffer; // NOLINT: only what is written is read
    char* at = buffer.data();
    const auto put = [&at](const Piece& piece) {
        std::memcpy(at, piece.bytes.data(), Piece::capacity);
        at += piece.size;
    };
    put(affixes.before);
    if (whole != 0 || leadingDigit_ || digits_ == 0) {
        at = writeWhole(at, whole);
    }
    if (digits_ > 0) {
        put(decimal_);
        putPair(at, decimals / 100);
        putPair(at + 2, decimals % 100);
        at += shown_;
        if (digits_ > shown_) {
            const auto zeros = static_cast<std::size_t>(digits_ - shown_);
            std::memset(at, '0', zeros);
            at += zeros;
        }
    }
    put(affixes.after);
    const auto length = static_cast<std::size_t>(at - buffer.data());
    // Both are built right in the returned string.
    return length <= shortText ? shortString(buffer.data(), length)
                               : std::string(buffer.data(), length);
}

} // namespace calc
