#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/currency.h"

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
// hand; the program reads the user's with fromLocale("").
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

    // The monetary conventions of the named locale ("de_DE.UTF-8", "C", ...), converted to UTF-8
    // from the locale's own codeset. The empty name means the user's own, as the C library
    // resolves it from LC_ALL, LC_MONETARY and LANG. Reads the locale data without touching any
    // global or thread locale. Throws LocaleError for a locale the system does not have.
    [[nodiscard]] static MoneyFormat fromLocale(const std::string& name);
};

class LocaleError : public std::runtime_error {
public:
    explicit LocaleError(const std::string& message) : std::runtime_error(message) {}
};

// A setting of moneyText that can be forced on or off or left to the region. The values are those
// that callers of the classic money-text interface pass: 0 for false, -1 for true (all bits set,
// as that interface writes true) and -2 for "use the region's setting", so a value taken from such
// a caller converts without a table.
enum class Tristate { False = 0, True = -1, UseDefault = -2 };

// The settings of moneyText, by name: callers write designated initialisers, such as
// moneyText(amount, {.digitsAfterDecimal = 2, .groupDigits = Tristate::False}, format), so no two
// settings can be swapped by position.
struct MoneyTextOptions {
    // 0 to 255, or -1 for the format's fractionDigits. The amount is rounded to that many digits
    // half away from zero (0.0050 shows as 0.01 with two digits).
    int digitsAfterDecimal = -1;
    // Whether amounts below one show "0" before the separator (default: yes).
    Tristate includeLeadingDigit = Tristate::UseDefault;
    // Whether negative amounts show in parentheses instead of a sign (default: where the
    // format's negative sign position says so).
    Tristate parensForNegative = Tristate::UseDefault;
    // Whether the integer digits are grouped (default: by the format's group sizes; forced on, a
    // format without groups uses groups of three).
    Tristate groupDigits = Tristate::UseDefault;
};

// The amount as money text by `format` and `options`. Works on the exact stored integer, so every
// amount of the Currency range shows every digit. An amount that shows as zero shows without a
// sign. Throws std::invalid_argument for a digitsAfterDecimal outside its range; never throws
// anything else.
[[nodiscard]] std::string moneyText(Currency amount, const MoneyTextOptions& options,
                                    const MoneyFormat& format);

} // namespace calc
