/*
 * Runs numberFromText over files of decimal strings and compares each result with the expected
 * double, one test per file. Mismatches are counted over the whole file.
 */
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "calc/number_text.h"

namespace {

// Each line: "F16 F32 F64 STRING", the bit patterns a correctly rounding reader gives for STRING.
class DecimalCorpus : public testing::TestWithParam<std::string> {};

TEST_P(DecimalCorpus, EveryStringReadsToItsExactDouble) {
    const std::filesystem::path file = std::filesystem::path(QUINTELL_CORPUS_DIR) / GetParam();
    std::ifstream in(file);
    ASSERT_TRUE(in) << "cannot open " << file;
    std::string line;
    int checked = 0;
    int wrong = 0;
    while (std::getline(in, line)) {
        // The text starts at column 31, so a shorter line has no number to read.
        ASSERT_GT(line.size(), 31U) << "malformed line: " << line;
        const std::uint64_t expected = std::stoull(line.substr(14, 16), nullptr, 16);
        const std::string text = line.substr(31);
        // Comparing bits tells -0.0 from 0.0, which == on doubles would not.
        const auto got = std::bit_cast<std::uint64_t>(calc::numberFromText(text));
        ++checked;
        // Only the first ten mismatches are printed, but counting goes on.
        if (got != expected && ++wrong <= 10) {
            ADD_FAILURE() << text << ": got " << std::hex << got << ", want " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    // Without this, an empty file would pass.
    EXPECT_GT(checked, 0) << file << " holds no cases";
}

INSTANTIATE_TEST_SUITE_P(Files, DecimalCorpus,
                         testing::Values("freetype-2-7.txt", "google-wuffs.txt",
                                         "lemire-fast-float.txt", "more-test-cases.txt",
                                         "tencent-rapidjson.txt"),
                         [](const auto& info) {
                             // Test names allow no dots or hyphens: freetype-2-7.txt becomes
                             // freetype_2_7.
                             std::string name = info.param.substr(0, info.param.find('.'));
                             for (char& c : name) {
                                 c = (c == '-') ? '_' : c;
                             }
                             return name;
                         });

} // namespace
