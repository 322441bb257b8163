#pragma once

// The Unicode characters by the classes the reading rule names when it stops at one.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calc::detail {

enum class CharacterClass : std::uint8_t {
    Other,     // punctuation, symbols other than currency signs
    Digit,     // a decimal digit (general category Nd)
    Space,     // a space separator (Zs)
    Invisible, // Cc, Cf, Cn, Co, Cs, Zl, Zp
    Mark,      // Mn, Mc, Me
    Currency,  // Sc
    Letter,    // L*
};

// The class of a code point up to U+10FFFF.
[[nodiscard]] CharacterClass characterClass(char32_t c) noexcept;

// The code point that starts `text` and its length in bytes, or a length of 0 where `text` does
// not start with a whole, shortest-form UTF-8 sequence of a code point (surrogates excluded).
struct Decoded {
    char32_t character = 0;
    std::size_t length = 0;
};
[[nodiscard]] Decoded decodeUtf8(std::string_view text) noexcept;

} // namespace calc::detail
