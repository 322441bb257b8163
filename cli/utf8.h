#pragma once

#include <string_view>

namespace cli {

// The length of the UTF-8 sequence at `p`, whose first byte is 0x80 or more: 0 where it is not
// the shortest form of a code point up to U+10FFFF other than a surrogate, -1 where it may be but
// `end` comes first.
inline int utf8Length(const unsigned char* p, const unsigned char* end) noexcept {
    const unsigned char lead = *p;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (p + i == end) {
            return -1;
        }
        const unsigned char next = p[i];
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

// Whether the whole text is UTF-8.
inline bool validUtf8(std::string_view text) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p != end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = utf8Length(p, end);
        if (length <= 0) {
            return false;
        }
        p += length;
    }
    return true;
}

} // namespace cli
