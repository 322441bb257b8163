// The values the window accepts as typed, at the edges of their ranges: what the overflow message
// says is accepted must be, and what it says is not, must not be.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "formats.h"

namespace {

using calc::AcceptedRange;
using calc::OverflowError;
using calc::OverflowSubject;

enum class Field { Hours, Sales };

// The field's reading, as stored units (hours for Hours, ten-thousandths for Sales), or nothing
// when the text overflows; an overflow must name the field and its range.
std::optional<std::int64_t> readField(Field field, const std::string& text) {
    try {
        return field == Field::Hours ? calc::hoursFromText(text)
                                     : calc::salesFromText(text).units();
    } catch (const OverflowError& e) {
        EXPECT_EQ(e.subject(),
                  field == Field::Hours ? OverflowSubject::Hours : OverflowSubject::Sales)
            << text;
        EXPECT_EQ(e.accepted(), field == Field::Hours ? calc::hoursRange : calc::salesRange)
            << text;
        return std::nullopt;
    }
}

struct EdgeCase {
    Field field;
    std::string text;
    std::optional<std::int64_t> read; // nothing: refused
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const EdgeCase& c) {
    os << (c.field == Field::Hours ? "hours \"" : "sales \"") << c.text << "\" -> ";
    return c.read ? os << *c.read : os << "refused";
}

std::string rowName(const EdgeCase& c) {
    return (c.field == Field::Hours ? "hours" : "sales") + rows::nameOf(c.text);
}

class TypedEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(TypedEdges, AcceptedOrRefused) {
    EXPECT_EQ(readField(GetParam().field, GetParam().text), GetParam().read);
}

constexpr std::int64_t mostSales = 9'223'372'036'854'775'000; // 922,337,203,685,477.5
const std::string tiny = "000000000000000001";                // 1e-22 more, once appended

INSTANTIATE_TEST_SUITE_P(
    Table, TypedEdges,
    testing::Values(
        // Halves go to the even hour: 32,767.5 would be 32,768, -32,768.5 is -32,768.
        EdgeCase{Field::Hours, "32767.5", std::nullopt},
        EdgeCase{Field::Hours, "32767.4999", 32767}, EdgeCase{Field::Hours, "32766.5", 32766},
        EdgeCase{Field::Hours, "-32768.5", -32768},
        EdgeCase{Field::Hours, "-32768.5" + tiny.substr(8), std::nullopt},
        EdgeCase{Field::Hours, "-32767.5", -32768}, EdgeCase{Field::Hours, "-32769", std::nullopt},
        // The Currency range's own ends read as doubles beyond it.
        EdgeCase{Field::Sales, "922337203685477.5807", std::nullopt},
        EdgeCase{Field::Sales, "-922337203685477.5808", std::nullopt},
        EdgeCase{Field::Sales, "922337203685477.5", mostSales},
        EdgeCase{Field::Sales, "922337203685477.5625", mostSales},
        EdgeCase{Field::Sales, "922337203685477.5625" + tiny, std::nullopt},
        EdgeCase{Field::Sales, "-922337203685477.5625", -mostSales},
        EdgeCase{Field::Sales, "-922337203685477.5625" + tiny, std::nullopt},
        EdgeCase{Field::Sales, "922337203685477.625", std::nullopt}),
    RowName());

// A range's bound in ten-thousandths as a decimal text with four places.
std::string decimalText(std::int64_t units) {
    const bool negative = units < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string fraction = std::to_string(magnitude % 10'000);
    fraction.insert(0, 4 - fraction.size(), '0');
    return (negative ? "-" : "") + std::to_string(magnitude / 10'000) + "." + fraction;
}

struct NamedRange {
    Field field;
    AcceptedRange range;
    // Digits that, appended to a bound's four places, take it a hair further from zero: the
    // least step that still reads as another double (hours lie far closer together as doubles).
    std::string hair;
};

// The range the error names holds: each bound accepted when included, refused when not, and a
// hair beyond each bound refused.
TEST(AcceptedRange, TheNamedBoundsHoldForTypedText) {
    for (const auto& [field, range, hair] : {NamedRange{Field::Hours, calc::hoursRange, "0000001"},
                                             NamedRange{Field::Sales, calc::salesRange, tiny}}) {
        const std::string lowest = decimalText(range.lowest);
        const std::string highest = decimalText(range.highest);
        EXPECT_TRUE(readField(field, lowest).has_value()) << lowest;
        EXPECT_FALSE(readField(field, lowest + hair).has_value()) << lowest << hair;
        EXPECT_EQ(readField(field, highest).has_value(), range.highestIncluded) << highest;
        EXPECT_FALSE(readField(field, highest + hair).has_value()) << highest << hair;
        // Just inside an excluded bound is accepted.
        EXPECT_TRUE(readField(field, decimalText(range.highest - 1)).has_value())
            << decimalText(range.highest - 1);
    }
}

TEST(AcceptedRange, TheBonusAndOtherAmountsNameTheCurrencyRange) {
    const calc::Currency most = calc::Currency::fromUnits(calc::currencyRange.highest);
    try {
        (void)calc::bonus(32767, most);
        ADD_FAILURE() << "no overflow";
    } catch (const OverflowError& e) {
        EXPECT_EQ(e.subject(), OverflowSubject::Bonus);
        EXPECT_EQ(e.accepted(), calc::currencyRange);
    }
    try {
        (void)calc::multiply(most, most);
        ADD_FAILURE() << "no overflow";
    } catch (const OverflowError& e) {
        EXPECT_EQ(e.subject(), OverflowSubject::Money);
        EXPECT_EQ(e.accepted(), calc::currencyRange);
    }
}

} // namespace
