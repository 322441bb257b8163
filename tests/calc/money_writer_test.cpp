#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "formats.h"

namespace {

using calc::Currency;
using calc::MoneyFormat;
using calc::MoneyTextOptions;
using calc::MoneyWriter;
using calc::SignLayout;
using calc::SignPosition;
using calc::SymbolSpacing;
using calc::Tristate;

template <class T, std::size_t N> const T& pick(std::mt19937_64& random, const T (&from)[N]) {
    return from[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

SignLayout randomLayout(std::mt19937_64& random) {
    static const char* const signs[] = {"", "-", "+", "\u2212", "CR", "-\u200f"};
    SignLayout layout;
    layout.symbolPrecedes = random() % 2 == 0;
    layout.spacing = static_cast<SymbolSpacing>(random() % 3);
    layout.signPosition = static_cast<SignPosition>(random() % 5);
    layout.sign = pick(random, signs);
    return layout;
}

// Any format a locale or a test could build: separators and symbols of one to three bytes or
// none, group sizes that repeat, stop, hold zeros or exceed every amount.
MoneyFormat randomFormat(std::mt19937_64& random) {
    static const char* const symbols[] = {"", "$", "\u20ac", "CHF", "\u0440\u0443\u0431", "kr."};
    static const char* const decimals[] = {".", ",", "\u066b", ""};
    static const char* const separators[] = {"", ",", ".", " ", "\u202f", "'"};
    static const std::vector<int> groupings[] = {{},  {3},  {3, 2},    {2},  {1},  {4},  {3, 0},
                                                 {0}, {-1}, {3, 2, 1}, {18}, {19}, {20}, {127}};
    MoneyFormat format;
    format.currencySymbol = pick(random, symbols);
    format.decimalSeparator = pick(random, decimals);
    format.groupSeparator = pick(random, separators);
    format.groupSizes = pick(random, groupings);
    format.groupsRepeat = random() % 2 == 0;
    format.fractionDigits = static_cast<int>(random() % 5);
    format.positive = randomLayout(random);
    format.negative = randomLayout(random);
    return format;
}

MoneyTextOptions randomOptions(std::mt19937_64& random) {
    static const int digits[] = {-1, 0, 1, 2, 2, 3, 4, 5, 9, 120, 255};
    static const Tristate settings[] = {Tristate::False, Tristate::True, Tristate::UseDefault};
    return {pick(random, digits), pick(random, settings), pick(random, settings),
            pick(random, settings)};
}

// The amounts where rounding, the sign of an amount that shows as zero, a digit count or the
// range ends change the text, then some of every magnitude.
std::vector<std::int64_t> amounts(std::mt19937_64& random) {
    std::vector<std::int64_t> units{0,     1,     4,      5,      49,     50,     51,
                                    99,    100,   499,    500,    4'999,  5'000,  5'001,
                                    9'999, 9'995, 10'000, 99'995, 99'999, 100'000};
    for (std::int64_t power = 10; power <= std::numeric_limits<std::int64_t>::max() / 10;
         power *= 10) {
        units.insert(units.end(), {power - 1, power, power * 10 - 5'000});
    }
    for (int i = 0; i < 40; ++i) {
        units.push_back(static_cast<std::int64_t>(random() >> (random() % 63)));
    }
    const std::size_t count = units.size();
    for (std::size_t i = 0; i < count; ++i) {
        units.push_back(-units[i]);
    }
    units.push_back(std::numeric_limits<std::int64_t>::max());
    units.push_back(std::numeric_limits<std::int64_t>::min());
    units.push_back(std::numeric_limits<std::int64_t>::min() + 1);
    return units;
}

// The writer works the layout out once where moneyText does it on every call; both must give
// the same text for every format, setting and amount.
TEST(MoneyWriter, WritesWhatMoneyTextWrites) {
    std::mt19937_64 random(20261218);
    const std::vector<std::int64_t> units = amounts(random);
    int differences = 0;
    for (int round = 0; round < 3'000 && differences < 5; ++round) {
        const MoneyFormat format = randomFormat(random);
        const MoneyTextOptions options = randomOptions(random);
        // Built from a copy that is gone before the writer is used: it must hold its own.
        const MoneyWriter writer = [&format, &options] {
            const MoneyFormat copy = format;
            return MoneyWriter(copy, options);
        }();
        for (const std::int64_t u : units) {
            const std::string expected = calc::moneyText(Currency::fromUnits(u), options, format);
            const std::string got = writer.text(Currency::fromUnits(u));
            if (got != expected) {
                ++differences;
                ADD_FAILURE() << u << " units by " << testing::PrintToString(format) << ", digits "
                              << options.digitsAfterDecimal << ", leading "
                              << static_cast<int>(options.includeLeadingDigit) << ", parens "
                              << static_cast<int>(options.parensForNegative) << ", group "
                              << static_cast<int>(options.groupDigits) << ": writer \"" << got
                              << "\", moneyText \"" << expected << '"';
                break;
            }
        }
    }
}

TEST(MoneyWriter, RefusesTheDigitsMoneyTextRefuses) {
    const MoneyFormat us = formats::unitedStates();
    for (const int digits : {-2, 256, std::numeric_limits<int>::min()}) {
        EXPECT_THROW(MoneyWriter(us, {.digitsAfterDecimal = digits}), std::invalid_argument)
            << digits;
    }
    MoneyFormat broken = us;
    broken.fractionDigits = 300;
    EXPECT_THROW(MoneyWriter(broken, {}), std::invalid_argument);
    EXPECT_EQ(MoneyWriter(broken, calc::bonusTextOptions).text(Currency::fromUnits(-500'000)),
              "($50.00)");
}

} // namespace
