#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <monetary.h>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "formats.h"

namespace {

using calc::Currency;
using calc::MoneyFormat;
using calc::SignPosition;
using calc::SymbolSpacing;

std::vector<std::string> installedLocales() {
    std::vector<std::string> names;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("locale -a", "r"), pclose);
    if (!pipe) {
        return names;
    }
    char line[512];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) {
            name.pop_back();
        }
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

std::string toUtf8(const std::string& text, const char* codeset) {
    iconv_t cd = iconv_open("UTF-8", codeset);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "no conversion from " << codeset;
        return text;
    }
    std::string in = text;
    std::string out(in.size() * 4 + 4, '\0');
    char* ip = in.data();
    char* op = out.data();
    std::size_t il = in.size();
    std::size_t ol = out.size();
    const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    EXPECT_TRUE(ok) << "bad text from the C library in " << codeset;
    out.resize(out.size() - ol);
    return out;
}

// What the C library's own formatter gives for %.2n, in UTF-8.
std::string strfmonText(double amount, locale_t locale) {
    char buffer[512];
    const ssize_t n = strfmon_l(buffer, sizeof buffer, locale, "%.2n", amount);
    EXPECT_GE(n, 0);
    return toUtf8(std::string(buffer, n < 0 ? 0 : static_cast<std::size_t>(n)),
                  nl_langinfo_l(CODESET, locale));
}

// Amounts in stored units: fixed ones around every boundary that matters, then random ones of
// every magnitude below 10^13, where a double still holds the amount to the cent. Ties at the
// cent are left out: the C library rounds the double's value there, which lies on either side.
std::vector<std::int64_t> amounts() {
    std::vector<std::int64_t> units{0,
                                    1,
                                    49,
                                    51,
                                    99,
                                    100,
                                    5'000,
                                    9'999,
                                    10'000,
                                    12'345,
                                    570'987,
                                    9'999'949,
                                    10'000'000,
                                    12'345'600,
                                    123'456'789,
                                    999'999'999,
                                    1'234'567'890'123,
                                    99'999'999'999'999'900};
    std::mt19937_64 random(20261218);
    for (int digits = 1; digits <= 17; ++digits) {
        std::int64_t limit = 1;
        for (int i = 0; i < digits; ++i) {
            limit *= 10;
        }
        std::uniform_int_distribution<std::int64_t> pick(limit / 10, limit - 1);
        for (int i = 0; i < 6; ++i) {
            std::int64_t u = pick(random);
            if (digits > 15) {
                u -= u % 100; // keep far from a tie where the double is coarse
            }
            units.push_back(u);
        }
    }
    std::vector<std::int64_t> all;
    for (const std::int64_t u : units) {
        if (u % 100 == 50) {
            continue;
        }
        all.push_back(u);
        all.push_back(-u);
    }
    return all;
}

TEST(MoneyTextAgainstTheCLibrary, EveryInstalledLocaleAndAmount) {
    const std::vector<std::string> names = installedLocales();
    ASSERT_FALSE(names.empty()) << "locale -a listed nothing";
    const std::vector<std::int64_t> units = amounts();
    int compared = 0;
    for (const std::string& name : names) {
        locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
        if (locale == static_cast<locale_t>(nullptr)) {
            continue; // listed but unusable: nothing to compare with
        }
        const MoneyFormat format = calc::moneyFormatFromLocale(name);
        int mismatches = 0;
        for (const std::int64_t u : units) {
            const Currency amount = Currency::fromUnits(u);
            const std::string ours = calc::bonusText(amount, format);
            // An amount that shows as zero shows without a sign; the C library signs it.
            const bool showsAsZero = u > -50 && u < 50;
            const double value = showsAsZero ? 0.0 : static_cast<double>(u) / 10'000.0;
            const std::string theirs = strfmonText(value, locale);
            ++compared;
            if (ours != theirs && ++mismatches <= 3) {
                ADD_FAILURE() << name << ", " << u << " units: ours \"" << ours
                              << "\", C library \"" << theirs << '"';
            }
        }
        freelocale(locale);
    }
    EXPECT_GT(compared, 1000);
}

TEST(MoneyFormatFromLocale, TheCLocaleHasNoMonetaryConventions) {
    const MoneyFormat c = calc::moneyFormatFromLocale("C");
    EXPECT_EQ(c.currencySymbol, "");
    EXPECT_EQ(c.decimalSeparator, ".");
    EXPECT_TRUE(c.groupSizes.empty());
    EXPECT_EQ(calc::bonusText(Currency::fromUnits(12'345'000), c), "1234.50");
    EXPECT_EQ(calc::bonusText(Currency::fromUnits(-12'345'000), c), "-1234.50");
    EXPECT_EQ(calc::moneyFormatFromLocale("POSIX"), c);
}

TEST(MoneyFormatFromLocale, KnownRegions) {
    const MoneyFormat us = calc::moneyFormatFromLocale("en_US.UTF-8");
    EXPECT_EQ(us.currencySymbol, "$");
    EXPECT_EQ(us.groupSeparator, ",");
    // Releases spell the same grouping differently ("3;3" or "3"): what it prints is the rule.
    EXPECT_EQ(calc::bonusText(Currency::fromUnits(12'345'678'901'2345), us), "$12,345,678,901.23");
    EXPECT_EQ(calc::bonusText(Currency::fromUnits(570'987), us), "$57.10");
    EXPECT_EQ(calc::bonusText(Currency::fromUnits(-500'000), us), "-$50.00");

    const MoneyFormat india = calc::moneyFormatFromLocale("en_IN.UTF-8");
    EXPECT_EQ(calc::bonusText(Currency::fromUnits(123'456'789'000), india), "\u20b91,23,45,678.90");

    for (const char* name : {"en_HK.UTF-8", "en_SG.UTF-8", "fr_CA.UTF-8"}) {
        const MoneyFormat f = calc::moneyFormatFromLocale(name);
        EXPECT_EQ(f.negative.signPosition, SignPosition::Parentheses) << name;
        const std::string text = calc::bonusText(Currency::fromUnits(-500'000), f);
        EXPECT_EQ(text.front(), '(') << name << ": " << text;
        EXPECT_EQ(text.back(), ')') << name << ": " << text;
    }
}

TEST(MoneyFormatFromLocale, LegacyCodesetsAreConvertedToUtf8) {
    // The euro sign is 0xA4 in ISO-8859-15; the yen sign is the two bytes 0xA1EF in EUC-JP.
    EXPECT_EQ(calc::moneyFormatFromLocale("de_DE@euro").currencySymbol, "\u20ac");
    EXPECT_EQ(calc::moneyFormatFromLocale("ja_JP.eucJP").currencySymbol,
              calc::moneyFormatFromLocale("ja_JP.UTF-8").currencySymbol);
    // KOI8-R has neither the rouble sign nor the narrow no-break space of the UTF-8 locale, so
    // that locale spells the symbol out and groups with a no-break space (0x9A).
    MoneyFormat koi8 = calc::moneyFormatFromLocale("ru_RU.KOI8-R");
    MoneyFormat utf8 = calc::moneyFormatFromLocale("ru_RU.UTF-8");
    EXPECT_EQ(koi8.currencySymbol, "\u0440\u0443\u0431");
    EXPECT_EQ(koi8.groupSeparator, "\u00a0");
    koi8.currencySymbol = utf8.currencySymbol = "";
    koi8.groupSeparator = utf8.groupSeparator = "";
    EXPECT_EQ(koi8, utf8);
    EXPECT_EQ(calc::moneyFormatFromLocale("zh_CN.GBK").currencySymbol, "\uffe5");
}

TEST(MoneyFormatFromLocale, UnknownLocaleIsAnError) {
    EXPECT_THROW((void)calc::moneyFormatFromLocale("xx_NOWHERE.UTF-8"), calc::LocaleError);
    EXPECT_THROW((void)calc::moneyFormatFromLocale("../../etc/passwd"), calc::LocaleError);
}

// A locale of its own whose money groups stop after the first: mon_grouping "3;-1", where the C
// library's CHAR_MAX ends the grouping. No installed locale has such data, so the test compiles
// one with localedef into a folder of its own and points LOCPATH there.
class LocaleWithStoppingGroups {
public:
    LocaleWithStoppingGroups() {
        char pattern[] = "/tmp/quintell-locale-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            return;
        }
        folder_ = pattern;
        const std::string source = folder_ + "/once";
        if (std::FILE* file = std::fopen(source.c_str(), "w")) {
            // Only LC_MONETARY differs from the United States; collation copies POSIX, the
            // slow category to compile.
            for (const char* category :
                 {"LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MESSAGES"}) {
                std::fprintf(file, "%s\ncopy \"POSIX\"\nEND %s\n", category, category);
            }
            for (const char* category : {"LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE",
                                         "LC_MEASUREMENT", "LC_IDENTIFICATION"}) {
                std::fprintf(file, "%s\ncopy \"en_US\"\nEND %s\n", category, category);
            }
            std::fputs("LC_MONETARY\n"
                       "int_curr_symbol \"USD \"\ncurrency_symbol \"$\"\n"
                       "mon_decimal_point \".\"\nmon_thousands_sep \",\"\n"
                       "mon_grouping 3;-1\n"
                       "positive_sign \"\"\nnegative_sign \"-\"\n"
                       "int_frac_digits 2\nfrac_digits 2\n"
                       "p_cs_precedes 1\np_sep_by_space 0\nn_cs_precedes 1\nn_sep_by_space 0\n"
                       "p_sign_posn 1\nn_sign_posn 1\n"
                       "END LC_MONETARY\n",
                       file);
            std::fclose(file);
        }
        const std::string command = "localedef -i '" + source + "' -f UTF-8 '" + folder_ + "/" +
                                    name + "' >'" + folder_ + "/localedef.log' 2>&1";
        built_ = std::system(command.c_str()) == 0;
        if (const char* previous = std::getenv("LOCPATH")) {
            previous_ = previous;
        }
        setenv("LOCPATH", folder_.c_str(), 1);
    }
    LocaleWithStoppingGroups(const LocaleWithStoppingGroups&) = delete;
    LocaleWithStoppingGroups& operator=(const LocaleWithStoppingGroups&) = delete;
    ~LocaleWithStoppingGroups() {
        if (previous_) {
            setenv("LOCPATH", previous_->c_str(), 1);
        } else {
            unsetenv("LOCPATH");
        }
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }

    [[nodiscard]] bool built() const { return built_; }
    [[nodiscard]] std::string log() const {
        std::ifstream in(folder_ + "/localedef.log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static constexpr const char* name = "en_XX.UTF-8";

private:
    std::string folder_;
    std::optional<std::string> previous_;
    bool built_ = false;
};

TEST(MoneyFormatFromLocale, GroupsThatStopLeaveTheRestTogether) {
    const LocaleWithStoppingGroups once;
    ASSERT_TRUE(once.built()) << "localedef failed:\n" << once.log();
    const MoneyFormat format = calc::moneyFormatFromLocale(LocaleWithStoppingGroups::name);
    EXPECT_EQ(format.groupSizes, std::vector<int>({3}));
    EXPECT_FALSE(format.groupsRepeat);
    EXPECT_EQ(calc::bonusText(Currency::fromUnits(123'456'789'000'000), format),
              "$12345678,900.00");
    // The C library's own formatter reads the same data the same way.
    locale_t locale =
        newlocale(LC_ALL_MASK, LocaleWithStoppingGroups::name, static_cast<locale_t>(nullptr));
    ASSERT_NE(locale, static_cast<locale_t>(nullptr));
    for (const std::int64_t units :
         {std::int64_t{9'990'000}, std::int64_t{12'345'600}, std::int64_t{-123'456'789'000},
          std::int64_t{10'000'000'000}}) {
        EXPECT_EQ(calc::bonusText(Currency::fromUnits(units), format),
                  strfmonText(static_cast<double>(units) / 10'000.0, locale))
            << units << " units";
    }
    freelocale(locale);
}

// Run by CTest with LANG and LC_MONETARY naming different locales: the user's own conventions
// follow LC_MONETARY, the category that governs money.
TEST(MoneyFormatFromLocale, UsersOwnFollowsLcMonetary) {
    const char* expected = std::getenv("QUINTELL_EXPECT_MONETARY");
    if (expected == nullptr) {
        GTEST_SKIP() << "needs the environment CTest sets for it";
    }
    EXPECT_EQ(calc::moneyFormatFromLocale(""), calc::moneyFormatFromLocale(expected));
    EXPECT_NE(calc::moneyFormatFromLocale(""), calc::moneyFormatFromLocale("en_US.UTF-8"));
    EXPECT_EQ(calc::moneyFormatFromLocale("").currencySymbol, "\u20ac");
}

} // namespace
