#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace calc {

// Where the sign of an amount stands (the C library's p_sign_posn / n_sign_posn).
enum class SignPosition : std::uint8_t {
    Parentheses = 0,  // around the amount and its symbol
    BeforeAll = 1,    // before the amount and its symbol
    AfterAll = 2,     // after the amount and its symbol
    BeforeSymbol = 3, // right before the symbol
    AfterSymbol = 4,  // right after the symbol
};

// What a blank separates (the C library's p_sep_by_space / n_sep_by_space).
enum class SymbolSpacing : std::uint8_t {
    None = 0,
    SymbolAndNumber = 1, // "$ 1.00"
    SymbolAndSign = 2,   // "- $1.00" (only where sign and symbol stand side by side)
};

// The layout of one sign of amount: positive or negative.
struct SignLayout {
    bool symbolPrecedes = true;
    SymbolSpacing spacing = SymbolSpacing::None;
    SignPosition signPosition = SignPosition::BeforeAll;
    std::string sign; // may be empty: a negative amount then shows "-"

    friend bool operator==(const SignLayout&, const SignLayout&) = default;
};

// A region's conventions for money, as a plain value: every text is UTF-8. Tests build one by
// hand; the program reads the user's with moneyFormatFromLocale("") (calc/money_locale.h).
struct MoneyFormat {
    std::string currencySymbol;
    std::string decimalSeparator = ".";
    std::string groupSeparator;
    // Sizes of the digit groups from the decimal separator leftwards. The last size repeats
    // while groupsRepeat; otherwise the digits beyond the listed groups stay together.
    // Empty: no grouping.
    std::vector<int> groupSizes;
    bool groupsRepeat = true;
    int fractionDigits = 2;
    SignLayout positive{true, SymbolSpacing::None, SignPosition::BeforeAll, ""};
    SignLayout negative{true, SymbolSpacing::None, SignPosition::BeforeAll, "-"};

    friend bool operator==(const MoneyFormat&, const MoneyFormat&) = default;
};

} // namespace calc
