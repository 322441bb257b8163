#include "calc/money_elision.h"

namespace calc {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Left-to-right isolate and its end, in UTF-8.
constexpr std::string_view leftToRightIsolate = "\u2066";
constexpr std::string_view popDirectionalIsolate = "\u2069";

bool isOfARightToLeftScript(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFE) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF);
}

// Whether the text holds a character of a right-to-left script (Hebrew, Arabic, Syriac, Thaana,
// N'Ko and the like): a text that may be laid out right to left.
bool holdsRightToLeftScript(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        if (isOfARightToLeftScript(c)) {
            return true;
        }
        i += length;
    }
    return false;
}

} // namespace

MoneyTextParts splitMoneyText(std::string_view text) {
    // The digits are ASCII, and no byte of a multi-byte UTF-8 character is an ASCII digit: the
    // cuts always fall between whole characters.
    std::size_t first = 0;
    while (first < text.size() && !isDigit(text[first])) {
        ++first;
    }
    if (first == text.size()) {
        return {text, {}, {}};
    }
    std::size_t end = text.size();
    while (!isDigit(text[end - 1])) {
        --end;
    }
    return {text.substr(0, first), text.substr(first, end - first), text.substr(end)};
}

std::string elideMoneyText(std::string_view text, std::string_view ellipsis,
                           const std::function<bool(std::string_view)>& fits) {
    if (fits(text)) {
        return std::string(text);
    }
    const MoneyTextParts parts = splitMoneyText(text);
    if (parts.digits.empty()) {
        return std::string(text);
    }
    // The ellipsis is a neutral character: in a text laid out right to left it would go to the
    // number's far end, beside the cents. Isolated with the digits it reads left to right with
    // them, where the dropped digits were.
    const bool isolate = holdsRightToLeftScript(text);
    auto shown = [&](std::size_t from) {
        std::string candidate(parts.lead);
        if (isolate) {
            candidate.append(leftToRightIsolate);
        }
        candidate.append(ellipsis).append(parts.digits.substr(from));
        if (isolate) {
            candidate.append(popDirectionalIsolate);
        }
        return candidate.append(parts.trail);
    };
    // From the most digits kept to the fewest; the first candidate drops at least one digit.
    std::string last;
    for (std::size_t from = 1; from < parts.digits.size(); ++from) {
        if (!isDigit(parts.digits[from])) {
            continue;
        }
        last = shown(from);
        if (fits(last)) {
            return last;
        }
    }
    return last.empty() ? std::string(text) : last;
}

} // namespace calc
