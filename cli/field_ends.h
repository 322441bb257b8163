#pragma once

// The ends of the fields of many records at once: from a record's start, the delimiters and line
// feeds outside quotes found 64 bytes at a time as bits, with which quotes are inside a quoted
// field worked out for the whole block (a running parity of the quotes), and their positions
// listed. No byte is judged on its own, so no field's end waits on the bytes before it and no
// branch follows the data.
//
// The list stops at the first byte only the full reader may judge: a carriage return, a byte of
// 0x80 or more (UTF-8 to check), a line feed inside quotes (a line to count), a quote that is
// neither a field's first byte, nor its last, nor one of a doubled pair inside quotes. Every
// record that ends before it is plain CSV, and its fields are exactly the spans between the ends
// listed.

#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cli {

// The bytes a block scan reads past the last byte read.
inline constexpr std::size_t fieldEndsSlack = 64;

class FieldEnds {
public:
    // The most ends a list holds.
    static constexpr std::size_t most = 4096 + 64;

    explicit FieldEnds(char delimiter) : delimiter_(static_cast<unsigned char>(delimiter)) {
        ends_.resize(most);
    }

    // Lists the field ends of [begin, end) from `begin`, a record's start, as offsets from
    // `base`, up to the first byte for the full reader or as many as the list holds. Reads up to
    // 63 bytes past `end`, which the buffer must hold (any values).
    void scan(const unsigned char* base, const unsigned char* begin, const unsigned char* end) {
        std::size_t count = 0;
        bool inside = false;        // the block before ended inside quotes
        bool afterClosing = false;  // ... with a closing quote
        bool afterSeparator = true; // ... with a field's end, or it is the record's start
        std::uint32_t* const out = ends_.data();
        for (const unsigned char* p = begin; p < end && count < capacity; p += 64) {
            const auto left = static_cast<std::size_t>(end - p);
            const std::uint64_t valid =
                left >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
            Classes c = classify(p);
            const std::uint64_t quotes = c.quotes & valid;
            // Bit i set: byte i lies inside quotes, or is a quote that opens (or reopens) them.
            std::uint64_t parity = quotes;
            parity ^= parity << 1;
            parity ^= parity << 2;
            parity ^= parity << 4;
            parity ^= parity << 8;
            parity ^= parity << 16;
            parity ^= parity << 32;
            if (inside) {
                parity = ~parity;
            }
            const std::uint64_t separators = (c.delimiters | c.lineFeeds) & ~parity & valid;
            const std::uint64_t opening = quotes & parity;
            const std::uint64_t closing = quotes & ~parity;
            // A quote opens a field, or is the second of a doubled pair; a closing one is followed
            // by the field's end, or by the second of a pair.
            const std::uint64_t mayOpen =
                (separators | closing) << 1 | std::uint64_t{afterSeparator};
            const std::uint64_t followsClosing = closing << 1 | std::uint64_t{afterClosing};
            const std::uint64_t misplaced =
                (opening & ~mayOpen) | (followsClosing & ~(separators | opening));
            const std::uint64_t judge = (misplaced | c.others | (c.lineFeeds & parity)) & valid;
            std::uint64_t listed = separators;
            const auto offset = static_cast<std::uint32_t>(p - base);
            if (judge != 0) {
                listed &= (judge & (0 - judge)) - 1; // the ends before the first byte to judge
            }
            count += list(out + count, listed, offset);
            if (judge != 0) {
                break;
            }
            inside = (parity >> 63) != 0;
            afterClosing = (closing >> 63) != 0;
            afterSeparator = (separators >> 63) != 0;
        }
        count_ = count;
        next_ = 0;
        from_ = static_cast<std::size_t>(begin - base);
    }

    // Forgets the list, as where the buffer moved or the full reader read on.
    void clear() noexcept {
        count_ = 0;
        next_ = 0;
        from_ = noStart;
    }

    // Whether the list was made from the record starting at `offset`.
    [[nodiscard]] bool scannedFrom(std::size_t offset) const noexcept { return from_ == offset; }
    // The next end listed, or false where none is left; take() moves past it.
    [[nodiscard]] bool peek(std::size_t at, std::uint32_t& end) const noexcept {
        if (next_ + at >= count_) {
            return false;
        }
        end = ends_[next_ + at];
        return true;
    }
    void take(std::size_t n) noexcept { next_ += n; }

private:
    // Where a scan stops listing: one more block may add 64.
    static constexpr std::size_t capacity = most - 64;
    static constexpr std::size_t noStart = ~std::size_t{0};

    struct Classes {
        std::uint64_t quotes;
        std::uint64_t delimiters;
        std::uint64_t lineFeeds;
        std::uint64_t others; // carriage returns and bytes of 0x80 or more
    };

    // How many bits are set, without the library call the baseline instruction set needs.
    static std::size_t bitCount(std::uint64_t x) noexcept {
        x -= (x >> 1) & 0x5555'5555'5555'5555;
        x = (x & 0x3333'3333'3333'3333) + ((x >> 2) & 0x3333'3333'3333'3333);
        x = (x + (x >> 4)) & 0x0F0F'0F0F'0F0F'0F0F;
        return static_cast<std::size_t>((x * 0x0101'0101'0101'0101) >> 56);
    }

    // The bit positions of `bits` plus `offset`, written to `out`; gives how many. Writes eight
    // at a time (the list has room past its capacity), so the loop rarely depends on the count.
    static std::size_t list(std::uint32_t* out, std::uint64_t bits, std::uint32_t offset) noexcept {
        const std::size_t n = bitCount(bits);
        for (std::size_t i = 0; i < n; i += 8) {
#pragma GCC unroll 8
            for (std::size_t j = 0; j < 8; ++j) {
                // The top bit set: a defined count, and no branch, where no bit is left (the
                // position written then is past the n that count).
                const auto lowest = __builtin_ctzll(bits | std::uint64_t{1} << 63);
                out[i + j] = offset + static_cast<std::uint32_t>(lowest);
                bits &= bits - 1;
            }
        }
        return n;
    }

    [[nodiscard]] Classes classify(const unsigned char* p) const noexcept {
        Classes c{0, 0, 0, 0};
#if defined(__SSE2__)
        const __m128i delimiter = _mm_set1_epi8(static_cast<char>(delimiter_));
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i lineFeed = _mm_set1_epi8('\n');
        const __m128i carriageReturn = _mm_set1_epi8('\r');
        const auto* const v = reinterpret_cast<const __m128i*>(p);
        const __m128i b0 = _mm_loadu_si128(v);
        const __m128i b1 = _mm_loadu_si128(v + 1);
        const __m128i b2 = _mm_loadu_si128(v + 2);
        const __m128i b3 = _mm_loadu_si128(v + 3);
        // The four blocks' bits as one word, block 0 in the low bits.
        const auto bits = [&](auto found) {
            const auto word = [](__m128i m) {
                return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(m)));
            };
            return word(found(b0)) | word(found(b1)) << 16 | word(found(b2)) << 32 |
                   word(found(b3)) << 48;
        };
        c.quotes = bits([&](__m128i b) { return _mm_cmpeq_epi8(b, quote); });
        c.delimiters = bits([&](__m128i b) { return _mm_cmpeq_epi8(b, delimiter); });
        c.lineFeeds = bits([&](__m128i b) { return _mm_cmpeq_epi8(b, lineFeed); });
        c.others =
            bits([&](__m128i b) { return _mm_or_si128(_mm_cmpeq_epi8(b, carriageReturn), b); });
#else
        for (int i = 0; i < 64; ++i) {
            const unsigned char b = p[i];
            const std::uint64_t bit = std::uint64_t{1} << i;
            c.quotes |= b == '"' ? bit : 0;
            c.delimiters |= b == delimiter_ ? bit : 0;
            c.lineFeeds |= b == '\n' ? bit : 0;
            c.others |= b == '\r' || b >= 0x80 ? bit : 0;
        }
#endif
        // A delimiter of 0x80 or more is a byte of UTF-8 to check.
        c.delimiters &= ~c.others;
        return c;
    }

    std::vector<std::uint32_t> ends_;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t from_ = noStart;
    unsigned char delimiter_;
};

} // namespace cli
