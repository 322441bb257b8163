#pragma once

#include <ostream>
#include <string>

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

// Parameterised cases are named by their place in the table; a failure prints the case itself.
struct CaseNumber {
    template <class Param> std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return "case" + std::to_string(info.index);
    }
};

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
