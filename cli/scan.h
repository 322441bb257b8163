#pragma once

// Finding the next byte that matters to CSV, sixteen bytes at a time: in a field, the delimiter,
// a quote, a carriage return, a line feed or a byte of a multi-byte UTF-8 sequence (whose
// validity the reader checks); inside quotes, a quote, a line feed (for the line count) or such
// a byte. The scans read up to 15 bytes past `end`, which the buffer must hold (any values).

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cli {

inline constexpr std::size_t scanSlack = 16;

class Scanner {
public:
    explicit Scanner(char delimiter) noexcept : delimiter_(static_cast<unsigned char>(delimiter)) {
#if defined(__SSE2__)
        delimiters_ = _mm_set1_epi8(delimiter);
#endif
    }

    // The first byte from `p` that ends or interrupts an unquoted field, or `end`.
    [[nodiscard]] const unsigned char* inField(const unsigned char* p,
                                               const unsigned char* end) const noexcept {
#if defined(__SSE2__)
        for (; p < end; p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i found = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, delimiters_), _mm_cmpeq_epi8(bytes, quotes())),
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                             _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
            const auto mask =
                static_cast<unsigned>(_mm_movemask_epi8(found) | _mm_movemask_epi8(bytes));
            if (mask != 0) {
                const unsigned char* at = p + __builtin_ctz(mask);
                return at < end ? at : end;
            }
        }
        return end;
#else
        for (; p < end; ++p) {
            const unsigned char c = *p;
            if (c == delimiter_ || c == '"' || c == '\r' || c == '\n' || c >= 0x80) {
                return p;
            }
        }
        return end;
#endif
    }

    // The first byte from `p` inside quotes that is a quote, a line feed or 0x80 or more, or
    // `end`.
    [[nodiscard]] static const unsigned char* inQuotes(const unsigned char* p,
                                                       const unsigned char* end) noexcept {
#if defined(__SSE2__)
        for (; p < end; p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i found = _mm_or_si128(_mm_cmpeq_epi8(bytes, quotes()),
                                               _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
            const auto mask =
                static_cast<unsigned>(_mm_movemask_epi8(found) | _mm_movemask_epi8(bytes));
            if (mask != 0) {
                const unsigned char* at = p + __builtin_ctz(mask);
                return at < end ? at : end;
            }
        }
        return end;
#else
        for (; p < end; ++p) {
            if (*p == '"' || *p == '\n' || *p >= 0x80) {
                return p;
            }
        }
        return end;
#endif
    }

    // The bytes of the sixteen from `p` that matter in a field, as bits (bit i for p[i]).
    [[nodiscard]] unsigned blockMask(const unsigned char* p) const noexcept {
#if defined(__SSE2__)
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i found = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, delimiters_), _mm_cmpeq_epi8(bytes, quotes())),
            _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                         _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
        return static_cast<unsigned>(_mm_movemask_epi8(found) | _mm_movemask_epi8(bytes));
#else
        unsigned mask = 0;
        for (int i = 0; i < 16; ++i) {
            const unsigned char c = p[i];
            if (c == delimiter_ || c == '"' || c == '\r' || c == '\n' || c >= 0x80) {
                mask |= 1u << i;
            }
        }
        return mask;
#endif
    }

private:
#if defined(__SSE2__)
    static __m128i quotes() noexcept {
        return _mm_set1_epi8('"');
    }
    __m128i delimiters_;
#endif
    unsigned char delimiter_;
};

} // namespace cli
