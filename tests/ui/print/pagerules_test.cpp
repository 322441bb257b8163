/*
 * Checks, through GoogleTest tables, two pagerules functions that judge what a printer states:
 * whether a paper's size and margins are usable, and which dots per inch a stated resolution comes
 * to. Each row pairs an input with its expected result and runs as a test of its own, through the
 * one TEST_P body of its table. Rows share no state, so their order does not matter.
 */
#include <climits>
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "print/pagerules.h"

namespace {

using pagerules::Paper;

struct PaperCase {
    // Also ends the test's name, so it must be unique in its table and hold only letters, digits
    // and underscores.
    std::string name;
    Paper paper;
    bool usable;
};

// Sizes in hundredths of a millimetre, as IPP states them.
constexpr std::int64_t a4Width = 21000;
constexpr std::int64_t a4Length = 29700;
constexpr std::int64_t quarterInch = 635;

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PaperCase.
void PrintTo(const PaperCase& c, std::ostream* out) {
    *out << c.name;
}

class PaperFromThePrinter : public testing::TestWithParam<PaperCase> {};

TEST_P(PaperFromThePrinter, IsUsableOnlyWhereTheWindowFits) {
    EXPECT_EQ(pagerules::paperIsUsable(GetParam().paper), GetParam().usable);
}

// The first and third margins count against the width, the second and fourth against the length:
// 15000 + 15000 exceeds 21000, and 20000 + 20000 exceeds 29700. In the last row the margins fit
// but leave 4000 - 2000 = 2000, or 20 mm, which is too little.
INSTANTIATE_TEST_SUITE_P(
    Stated, PaperFromThePrinter,
    testing::Values(
        PaperCase{"a4_to_its_edges", {a4Width, a4Length, 0, 0, 0, 0}, true},
        PaperCase{"a4_quarter_inch_margins",
                  {a4Width, a4Length, quarterInch, quarterInch, quarterInch, quarterInch},
                  true},
        PaperCase{"label_62mm_square", {6200, 6200, 300, 300, 300, 300}, true},
        PaperCase{"one_by_one", {1, 1, 0, 0, 0, 0}, false},
        PaperCase{"no_size", {0, 0, 0, 0, 0, 0}, false},
        PaperCase{"negative_size", {-a4Width, a4Length, 0, 0, 0, 0}, false},
        PaperCase{"largest_int_size", {INT_MAX, INT_MAX, 0, 0, 0, 0}, false},
        PaperCase{"margins_wider_than_the_paper", {a4Width, a4Length, 15000, 0, 15000, 0}, false},
        PaperCase{"margins_taller_than_the_paper", {a4Width, a4Length, 0, 20000, 0, 20000}, false},
        PaperCase{"negative_margin", {a4Width, a4Length, -quarterInch, 0, 0, 0}, false},
        PaperCase{
            "largest_int_margins", {a4Width, a4Length, INT_MAX, INT_MAX, INT_MAX, INT_MAX}, false},
        PaperCase{"printable_area_too_small", {a4Width, 4000, 0, 1000, 0, 1000}, false}),
    [](const testing::TestParamInfo<PaperCase>& info) { return info.param.name; });

struct ResolutionCase {
    std::string name;
    std::int64_t horizontal;
    std::int64_t vertical;
    bool perCentimetre;
    std::int64_t dotsPerInch; // 0: out of reach
};

void PrintTo(const ResolutionCase& c, std::ostream* out) {
    *out << c.name;
}

class ResolutionFromThePrinter : public testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolutionFromThePrinter, GivesTheDotsPerInchDrawnAt) {
    const ResolutionCase& c = GetParam();
    EXPECT_EQ(pagerules::dotsPerInch(c.horizontal, c.vertical, c.perCentimetre), c.dotsPerInch);
}

// Unequal axes give the lower one. Per-centimetre values are multiplied by 2.54 and rounded: 118
// gives 299.72, so 300, and 47 gives 119.38, so 119. 9600 per inch is accepted, but 3780 per
// centimetre comes to 9601.2 and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Stated, ResolutionFromThePrinter,
    testing::Values(ResolutionCase{"per_inch_300", 300, 300, false, 300},
                    ResolutionCase{"per_inch_1200_by_600", 1200, 600, false, 600},
                    ResolutionCase{"per_cm_118_is_300_per_inch", 118, 118, true, 300},
                    ResolutionCase{"per_cm_rounds_to_nearest", 47, 47, true, 119},
                    ResolutionCase{"photo_printer_9600", 9600, 9600, false, 9600},
                    ResolutionCase{"zero", 0, 0, false, 0},
                    ResolutionCase{"negative", -300, 300, false, 0},
                    ResolutionCase{"below_draft", 10, 10, false, 0},
                    ResolutionCase{"largest_int", INT_MAX, INT_MAX, false, 0},
                    ResolutionCase{"largest_int_per_cm", INT_MAX, INT_MAX, true, 0},
                    ResolutionCase{"per_cm_just_past_the_most", 3780, 3780, true, 0}),
    [](const testing::TestParamInfo<ResolutionCase>& info) { return info.param.name; });

} // namespace
