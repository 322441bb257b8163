#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "calc/currency.h"
#include "calc/money_format.h"

namespace calc {

// Readable failure messages for the plain values.
inline void PrintTo(const SignLayout& l, std::ostream* os) {
    *os << "{precedes " << l.symbolPrecedes << ", spacing " << static_cast<int>(l.spacing)
        << ", position " << static_cast<int>(l.signPosition) << ", sign \"" << l.sign << "\"}";
}

inline void PrintTo(const MoneyFormat& f, std::ostream* os) {
    *os << "{symbol \"" << f.currencySymbol << "\", decimal \"" << f.decimalSeparator
        << "\", group \"" << f.groupSeparator << "\" sizes";
    for (const int size : f.groupSizes) {
        *os << ' ' << size;
    }
    *os << (f.groupsRepeat ? " repeating" : " once") << ", digits " << f.fractionDigits
        << ", positive ";
    PrintTo(f.positive, os);
    *os << ", negative ";
    PrintTo(f.negative, os);
    *os << '}';
}

inline void PrintTo(const AcceptedRange& r, std::ostream* os) {
    *os << "[" << r.lowest << ", " << r.highest << (r.highestIncluded ? "]" : ")")
        << " ten-thousandths";
}

} // namespace calc

// Parameterised cases are named by what they hold, so that a failure line says which row failed
// ("BonusFromTexts/hours89_sales1044356_4019"): each row type has a rowName(row), found where the
// row type is declared.
struct RowName {
    template <class Param> std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return rowName(info.param);
    }
};

namespace rows {

// A text as part of a test name: letters and digits as they are, a period as "_", every other
// character by a short name or its code ("-1 500" gives "minus1blank500"); "empty" for nothing.
// A long text keeps its start and its length.
inline std::string nameOf(std::string_view text) {
    if (text.empty()) {
        return "empty";
    }
    std::string name;
    for (const char c : text.substr(0, 40)) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            name += c;
            continue;
        }
        switch (c) {
        case '.':
            name += '_';
            break;
        case '-':
            name += "minus";
            break;
        case '+':
            name += "plus";
            break;
        case ' ':
            name += "blank";
            break;
        case '\t':
            name += "tab";
            break;
        case '\n':
            name += "lf";
            break;
        case '\r':
            name += "cr";
            break;
        case '\0':
            name += "nul";
            break;
        case ',':
            name += "comma";
            break;
        case '$':
            name += "dollar";
            break;
        case '&':
            name += "amp";
            break;
        default: {
            constexpr const char* hex = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(c);
            name.append({'x', hex[byte >> 4], hex[byte & 15]});
        }
        }
    }
    if (text.size() > 40) {
        name += "_of" + std::to_string(text.size()) + "bytes";
    }
    return name;
}

// A number as part of a test name, in its shortest exact spelling: -2.5 gives "minus2_5".
inline std::string nameOf(double number) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return nameOf(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

inline std::string nameOf(std::int64_t number) {
    return nameOf(std::to_string(number));
}

// Words as a test name: letters and digits kept, anything between them one "_"
// ("parentheses on, region has a sign" gives "parentheses_on_region_has_a_sign").
inline std::string wordsName(std::string_view words) {
    std::string name;
    for (const char c : words) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

} // namespace rows

// Regional conventions built by hand, so the tests need no installed locale.
namespace formats {

using calc::MoneyFormat;
using calc::SignLayout;
using calc::SignPosition;
using calc::SymbolSpacing;

// United States as a desktop's regional settings have it: negatives in parentheses.
inline MoneyFormat unitedStates() {
    MoneyFormat f;
    f.currencySymbol = "$";
    f.decimalSeparator = ".";
    f.groupSeparator = ",";
    f.groupSizes = {3};
    f.positive = SignLayout{true, SymbolSpacing::None, SignPosition::BeforeAll, ""};
    f.negative = SignLayout{true, SymbolSpacing::None, SignPosition::Parentheses, "-"};
    return f;
}

// Germany: "1.234,50 €", "-1.234,50 €".
inline MoneyFormat germany() {
    MoneyFormat f;
    f.currencySymbol = "\u20ac";
    f.decimalSeparator = ",";
    f.groupSeparator = ".";
    f.groupSizes = {3};
    f.positive = SignLayout{false, SymbolSpacing::SymbolAndNumber, SignPosition::BeforeAll, ""};
    f.negative = SignLayout{false, SymbolSpacing::SymbolAndNumber, SignPosition::BeforeAll, "-"};
    return f;
}

// India: the first group of three, then groups of two.
inline MoneyFormat india() {
    MoneyFormat f = unitedStates();
    f.currencySymbol = "\u20b9";
    f.groupSizes = {3, 2};
    f.negative = SignLayout{true, SymbolSpacing::None, SignPosition::BeforeAll, "-"};
    return f;
}

} // namespace formats
