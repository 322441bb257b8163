#include "calc/money_elision.h"

namespace calc {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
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
    auto shown = [&](std::size_t from) {
        std::string candidate(parts.lead);
        candidate.append(ellipsis).append(parts.digits.substr(from)).append(parts.trail);
        return candidate;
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
