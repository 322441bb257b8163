/*
 * Checks how a money text too wide for its space is shortened: leading digits give way to an
 * ellipsis, while the sign, the symbol and the cents stay. The caller passes a predicate that says
 * whether a candidate text fits; here it counts characters, so the expected results do not depend
 * on a font. One table covers the places a sign and symbol can take, using formats built by hand,
 * and another uses locale formats to check the direction marks around right-to-left amounts. The
 * split into lead, digits and trail is tested directly and also serves to take the shortened text
 * apart.
 */
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "formats.h"

namespace {

using calc::Currency;
using calc::MoneyFormat;
using calc::SignLayout;
using calc::SignPosition;
using calc::SymbolSpacing;

// One above the minimum, so that -mostNegative is still representable; the "positive" row relies
// on that. As money it reads 922,337,203,685,477.58 with a minus.
constexpr std::int64_t mostNegative = std::numeric_limits<std::int64_t>::min() + 1;
constexpr std::string_view ellipsis = "\u2026";

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so the three
        // bytes of the ellipsis count as one character.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// A space that holds so many characters, as a fixed-pitch font would.
auto charactersFit(std::size_t width) {
    // The width is captured by value, so the predicate stays valid after this function has
    // returned.
    return [width](std::string_view text) { return characters(text) <= width; };
}

MoneyFormat signBefore() {
    MoneyFormat f = formats::unitedStates();
    f.negative = SignLayout{true, SymbolSpacing::None, SignPosition::BeforeAll, "-"};
    return f;
}

// Sign and symbol after the amount: "922.337.203.685.477,58 kr-".
MoneyFormat signAfter() {
    MoneyFormat f = formats::germany();
    f.currencySymbol = "kr";
    f.negative = SignLayout{false, SymbolSpacing::SymbolAndNumber, SignPosition::AfterAll, "-"};
    return f;
}

// Sign between symbol and amount: "$-922,337,203,685,477.58".
MoneyFormat signAfterSymbol() {
    MoneyFormat f = formats::unitedStates();
    f.negative = SignLayout{true, SymbolSpacing::None, SignPosition::AfterSymbol, "-"};
    return f;
}

// Multi-byte separators: "-922 337 203 685 477,58 €" with narrow no-break spaces.
MoneyFormat france() {
    MoneyFormat f = formats::germany();
    // This separator takes three bytes in UTF-8, so a cut made byte by byte could leave part of it
    // behind.
    f.groupSeparator = "\u202f";
    return f;
}

struct ElisionCase {
    // Describes the row in words and becomes the test name through wordsName, so it has to differ
    // from row to row, at least together with the width.
    const char* form;
    MoneyFormat format;
    std::int64_t units;
    std::size_t width; // characters
    std::string shown;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const ElisionCase& c) {
    return os << c.form << ", " << c.units << " in " << c.width << " -> " << c.shown;
}

std::string rowName(const ElisionCase& c) {
    return rows::wordsName(c.form) + "_in" + std::to_string(c.width);
}

class MoneyElision : public testing::TestWithParam<ElisionCase> {};

TEST_P(MoneyElision, KeepsSignSymbolAndCents) {
    const ElisionCase& c = GetParam();
    const std::string text = calc::bonusText(Currency::fromUnits(c.units), c.format);
    // The input is the finished text of bonusText, so the shortening has to find the sign, symbol
    // and digits in the text itself; it is not given the format.
    const std::string shown = calc::elideMoneyText(text, ellipsis, charactersFit(c.width));
    EXPECT_EQ(shown, c.shown) << "from " << text;
}

// At width 18 the result "-$…203,685,477.58" takes only 17: one more character would put a comma
// right after the ellipsis, and the next digit needs 19. At 23, one less than the whole text, two
// digits go, because the ellipsis takes a place itself. At width 2 the result is still 5
// characters long, so a caller can get back a text that does not fit.
INSTANTIATE_TEST_SUITE_P(
    Table, MoneyElision,
    testing::Values(
        // Fits: unchanged.
        ElisionCase{"fits", signBefore(), -123'450'000, 20, "-$12,345.00"},
        ElisionCase{"fits exactly", signBefore(), -123'450'000, 11, "-$12,345.00"},
        // Sign before the symbol.
        ElisionCase{"sign before, never a separator first", signBefore(), mostNegative, 18,
                    "-$\u2026203,685,477.58"},
        ElisionCase{"sign before, one digit less", signBefore(), mostNegative, 16,
                    "-$\u202603,685,477.58"},
        ElisionCase{"sign before, one short of whole", signBefore(), mostNegative, 23,
                    "-$\u20262,337,203,685,477.58"},
        // Parentheses around symbol and amount.
        ElisionCase{"parentheses", formats::unitedStates(), mostNegative, 19,
                    "($\u2026203,685,477.58)"},
        ElisionCase{"positive", formats::unitedStates(), -mostNegative, 17,
                    "$\u2026203,685,477.58"},
        // Symbol after, sign before.
        ElisionCase{"symbol after", formats::germany(), mostNegative, 20,
                    "-\u20267.203.685.477,58 \u20ac"},
        ElisionCase{"multi-byte group separator", france(), mostNegative, 20,
                    "-\u20267\u202f203\u202f685\u202f477,58 \u20ac"},
        // Sign after symbol and amount.
        ElisionCase{"sign after", signAfter(), mostNegative, 21, "\u20267.203.685.477,58 kr-"},
        // Sign between symbol and amount.
        ElisionCase{"sign after symbol", signAfterSymbol(), mostNegative, 18,
                    "$-\u2026203,685,477.58"},
        // Nothing fits: the sign, the symbol and the last digit stay.
        ElisionCase{"nothing fits", formats::unitedStates(), mostNegative, 2, "($\u20268)"}),
    RowName());

// Under each locale's own conventions: where the amount holds right-to-left letters, the
// ellipsis and the digits kept stand in a left-to-right isolate, so laid out right to left the
// ellipsis still stands where the leading digits were dropped, not beside the cents.
struct DirectionCase {
    const char* locale;
    // Whether the ellipsis and the kept digits are expected between U+2066 and U+2069.
    bool isolated;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const DirectionCase& c) {
    return os << c.locale;
}

class MoneyElisionDirection : public testing::TestWithParam<DirectionCase> {};

// The expected text is not written out. The result is peeled from the outside in, first the lead
// and trail of the whole text, then the isolate marks and the ellipsis, and what remains has to be
// the end of the original digits. The check therefore does not depend on the symbol or separators
// of a locale.
TEST_P(MoneyElisionDirection, TheEllipsisStandsWithTheDigitsKept) {
    constexpr std::string_view isolate = "\u2066";
    constexpr std::string_view isolateEnd = "\u2069";
    const std::string text = calc::bonusText(Currency::fromUnits(mostNegative),
                                             calc::moneyFormatFromLocale(GetParam().locale));
    const std::string shown = calc::elideMoneyText(text, ellipsis, charactersFit(18));
    const calc::MoneyTextParts whole = calc::splitMoneyText(text);

    std::string_view rest = shown;
    // An ASSERT, because the next line subtracts both lengths from an unsigned size, which would
    // wrap if the ends were not there.
    ASSERT_TRUE(rest.starts_with(whole.lead) && rest.ends_with(whole.trail)) << shown;
    rest = rest.substr(whole.lead.size(), rest.size() - whole.lead.size() - whole.trail.size());
    const std::string opening = std::string(GetParam().isolated ? isolate : "").append(ellipsis);
    const std::string_view closing = GetParam().isolated ? isolateEnd : "";
    ASSERT_TRUE(rest.starts_with(opening) && rest.ends_with(closing)) << shown;
    const std::string_view kept =
        rest.substr(opening.size(), rest.size() - opening.size() - closing.size());
    ASSERT_FALSE(kept.empty()) << shown;
    // The first thing kept must be a digit, never a group separator; the ASSERT above makes
    // kept[0] valid.
    EXPECT_TRUE(kept[0] >= '0' && kept[0] <= '9') << shown;
    // Needed beside the next check, which would also accept the full digits behind an ellipsis.
    EXPECT_LT(kept.size(), whole.digits.size()) << shown;
    EXPECT_TRUE(whole.digits.ends_with(kept)) << shown << " from " << text;
    // For a locale without isolation this rules out the mark anywhere in the text, the lead and
    // trail included.
    EXPECT_EQ(shown.find(isolate) != std::string::npos, GetParam().isolated) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, MoneyElisionDirection,
    testing::Values(DirectionCase{"fa_IR.UTF-8", true}, DirectionCase{"ar_SA.UTF-8", true},
                    DirectionCase{"ps_AF.UTF-8", true},
                    // The shekel sign is no right-to-left letter: the amount
                    // reads left to right as it is.
                    DirectionCase{"he_IL.UTF-8", false}, DirectionCase{"en_US.UTF-8", false},
                    DirectionCase{"de_DE.UTF-8", false}, DirectionCase{"fr_FR.UTF-8", false}),
    [](const testing::TestParamInfo<DirectionCase>& info) {
        // Cuts "fa_IR.UTF-8" down to "fa_IR", since a period or hyphen is not allowed in a test
        // name.
        return std::string(info.param.locale).substr(0, 5);
    });

TEST(MoneyTextParts, SplitAtTheDigits) {
    struct Split {
        std::string_view text, lead, digits, trail;
    };
    // In each row the three parts joined together give the text back, so nothing is lost, blanks
    // included: the one before the euro sign belongs to the trail. A text without digits goes
    // entirely into the lead.
    for (const Split& s :
         {Split{"($1,234.50)", "($", "1,234.50", ")"},
          Split{"1.234,50 \u20ac-", "", "1.234,50", " \u20ac-"},
          Split{"-\u20b91,23,456.00", "-\u20b9", "1,23,456.00", ""}, Split{"7", "", "7", ""},
          Split{"", "", "", ""}, Split{"n/a", "n/a", "", ""}}) {
        const calc::MoneyTextParts parts = calc::splitMoneyText(s.text);
        EXPECT_EQ(parts.lead, s.lead) << s.text;
        EXPECT_EQ(parts.digits, s.digits) << s.text;
        EXPECT_EQ(parts.trail, s.trail) << s.text;
    }
}

TEST(MoneyElisionText, ATextWithoutDigitsStaysAsItIs) {
    // The text is three characters wide and the space only one, yet with no digits to drop it
    // comes back whole and without an ellipsis.
    EXPECT_EQ(calc::elideMoneyText("n/a", ellipsis, charactersFit(1)), "n/a");
}

} // namespace
