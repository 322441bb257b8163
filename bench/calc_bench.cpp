// Throughput of the bonus path beside the obvious C library way of doing the same, measured side
// by side in one run (bench/ratios.py pairs them up):
// - windowPath: two texts to the bonus text as the window's Calculate runs it, with a writer built
//   once from the conventions, beside strtod_l, double arithmetic and strfmon_l;
// - bonusTextAlone: calc::bonusText(bonus, format), which works the layout out on each call,
//   beside strfmon_l for the same amount;
// - typedFigures: the two typed texts read by the library, beside the same texts behind a blank,
//   which the typed-figure loop hands to the general reader (the gain of that fast layer);
// - moneyTextManyLocales: the money text alone over amounts of 1 to 19 digits in 30 regions,
//   beside strfmon_l over the same amounts in the same locales;
// - numberFromLongText: reading a long text, beside a scan of the same bytes at memory speed.
// Each operation is one function kept out of line, so that callgrind counts its instructions.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <locale.h>
#include <monetary.h>

#include <benchmark/benchmark.h>

#include "calc/calc.h"

namespace {

const char* const localeName = "en_US.UTF-8";

// Thirty regions that between them use every sign position, symbols before and after, blanks,
// groups of three, of two after three and none, and separators of one to three bytes.
constexpr std::array<const char*, 30> variedLocales{
    "en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "en_IN.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8",
    "ru_RU.UTF-8", "ar_SA.UTF-8", "hi_IN.UTF-8", "pt_BR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8",
    "nl_NL.UTF-8", "sv_SE.UTF-8", "pl_PL.UTF-8", "tr_TR.UTF-8", "ko_KR.UTF-8", "th_TH.UTF-8",
    "he_IL.UTF-8", "fa_IR.UTF-8", "de_CH.UTF-8", "fr_CA.UTF-8", "en_HK.UTF-8", "en_SG.UTF-8",
    "cs_CZ.UTF-8", "hu_HU.UTF-8", "el_GR.UTF-8", "fi_FI.UTF-8", "nb_NO.UTF-8", "vi_VN.UTF-8"};

struct Texts {
    std::string hours = "37";
    std::string sales = "12345.67";
};

[[gnu::noinline]] std::string bonusFromTexts(const Texts& in, const calc::MoneyWriter& writer) {
    const auto bonus = calc::bonus(calc::hoursFromText(in.hours), calc::salesFromText(in.sales));
    return writer.text(bonus);
}

// As Calculate runs it: the writer is built once, when the conventions are read, as the baseline
// opens its locale once.
void windowPath(benchmark::State& state) {
    const calc::MoneyWriter writer(calc::moneyFormatFromLocale(localeName), calc::bonusTextOptions);
    const Texts in;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in.hours.data());
        benchmark::DoNotOptimize(in.sales.data());
        std::string text = bonusFromTexts(in, writer);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(windowPath);

[[gnu::noinline]] std::string bonusFromTextsByStrtodStrfmon(const Texts& in, locale_t c,
                                                            locale_t money) {
    const double h = std::nearbyint(strtod_l(in.hours.c_str(), nullptr, c));
    const double s = strtod_l(in.sales.c_str(), nullptr, c);
    const double bonus = std::nearbyint(s * 0.02 * 10'000.0) / 10'000.0 * (h / 160.0);
    char buffer[128];
    const ssize_t n = strfmon_l(buffer, sizeof buffer, money, "%.2n", bonus);
    return std::string(buffer, n < 0 ? 0 : static_cast<std::size_t>(n));
}

void baselineStrtodStrfmon(benchmark::State& state) {
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    locale_t money = newlocale(LC_ALL_MASK, localeName, static_cast<locale_t>(nullptr));
    const Texts in;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in.hours.data());
        benchmark::DoNotOptimize(in.sales.data());
        std::string text = bonusFromTextsByStrtodStrfmon(in, c, money);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations());
    freelocale(money);
    freelocale(c);
}
BENCHMARK(baselineStrtodStrfmon);

// The bonus of the two texts above, $57.10.
const calc::Currency typicalBonus = calc::Currency::fromUnits(570'987);

[[gnu::noinline]] std::string bonusTextOf(calc::Currency bonus, const calc::MoneyFormat& format) {
    return calc::bonusText(bonus, format);
}

void bonusTextAlone(benchmark::State& state) {
    const calc::MoneyFormat format = calc::moneyFormatFromLocale(localeName);
    calc::Currency bonus = typicalBonus;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bonus);
        std::string text = bonusTextOf(bonus, format);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bonusTextAlone);

[[gnu::noinline]] std::string bonusTextByStrfmon(double bonus, locale_t money) {
    char buffer[128];
    const ssize_t n = strfmon_l(buffer, sizeof buffer, money, "%.2n", bonus);
    return std::string(buffer, n < 0 ? 0 : static_cast<std::size_t>(n));
}

void baselineStrfmonAlone(benchmark::State& state) {
    locale_t money = newlocale(LC_ALL_MASK, localeName, static_cast<locale_t>(nullptr));
    double bonus = calc::numberFromCurrency(typicalBonus);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bonus);
        std::string text = bonusTextByStrfmon(bonus, money);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations());
    freelocale(money);
}
BENCHMARK(baselineStrfmonAlone);

[[gnu::noinline]] std::int64_t figuresOf(const Texts& in) {
    return calc::hoursFromText(in.hours) + calc::salesFromText(in.sales).units();
}

void typedFigures(benchmark::State& state) {
    const Texts in;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in.hours.data());
        benchmark::DoNotOptimize(in.sales.data());
        benchmark::DoNotOptimize(figuresOf(in));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(typedFigures);

// A blank in front changes no reading but keeps both texts off the typed-figure loop.
void generalFigures(benchmark::State& state) {
    const Texts in{" 37", " 12345.67"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(in.hours.data());
        benchmark::DoNotOptimize(in.sales.data());
        benchmark::DoNotOptimize(figuresOf(in));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(generalFigures);

// Amounts in stored units of 1 to 19 digits, both signs, each in turn with each region.
struct Sample {
    std::size_t region;
    std::int64_t units;
};

std::vector<Sample> samples() {
    std::vector<Sample> all;
    std::mt19937_64 random(12);
    for (std::size_t region = 0; region < variedLocales.size(); ++region) {
        std::uint64_t low = 1;
        for (int digits = 1; digits <= 19; ++digits) {
            const std::uint64_t high = digits == 19 ? INT64_MAX : low * 10 - 1;
            const auto units = static_cast<std::int64_t>(
                std::uniform_int_distribution<std::uint64_t>(low, high)(random));
            all.push_back({region, digits % 2 == 0 ? -units : units});
            low *= 10;
        }
    }
    std::shuffle(all.begin(), all.end(), random);
    return all;
}

[[gnu::noinline]] std::string moneyTextOf(const Sample& s,
                                          const std::vector<calc::MoneyWriter>& writers) {
    return writers[s.region].text(calc::Currency::fromUnits(s.units));
}

void moneyTextManyLocales(benchmark::State& state) {
    std::vector<calc::MoneyWriter> writers;
    for (const char* name : variedLocales) {
        writers.emplace_back(calc::moneyFormatFromLocale(name), calc::bonusTextOptions);
    }
    const std::vector<Sample> all = samples();
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = moneyTextOf(all[next], writers);
        benchmark::DoNotOptimize(text.data());
        next = next + 1 == all.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(moneyTextManyLocales);

// The same with the layout worked out on every call, as moneyText and bonusText do.
[[gnu::noinline]] std::string moneyTextEachCallOf(const Sample& s,
                                                  const std::vector<calc::MoneyFormat>& formats) {
    return calc::moneyText(calc::Currency::fromUnits(s.units), calc::bonusTextOptions,
                           formats[s.region]);
}

void moneyTextManyLocalesEachCall(benchmark::State& state) {
    std::vector<calc::MoneyFormat> formats;
    for (const char* name : variedLocales) {
        formats.push_back(calc::moneyFormatFromLocale(name));
    }
    const std::vector<Sample> all = samples();
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = moneyTextEachCallOf(all[next], formats);
        benchmark::DoNotOptimize(text.data());
        next = next + 1 == all.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(moneyTextManyLocalesEachCall);

[[gnu::noinline]] std::string moneyTextByStrfmon(const Sample& s,
                                                 const std::vector<locale_t>& locales) {
    char buffer[256];
    const ssize_t n = strfmon_l(buffer, sizeof buffer, locales[s.region], "%.2n",
                                static_cast<double>(s.units) / 10'000.0);
    return std::string(buffer, n < 0 ? 0 : static_cast<std::size_t>(n));
}

void baselineStrfmonManyLocales(benchmark::State& state) {
    std::vector<locale_t> locales;
    for (const char* name : variedLocales) {
        locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
        if (locale == static_cast<locale_t>(nullptr)) {
            state.SkipWithError(name);
            return;
        }
        locales.push_back(locale);
    }
    const std::vector<Sample> all = samples();
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = moneyTextByStrfmon(all[next], locales);
        benchmark::DoNotOptimize(text.data());
        next = next + 1 == all.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    for (locale_t locale : locales) {
        freelocale(locale);
    }
}
BENCHMARK(baselineStrfmonManyLocales);

// Digits with a blank after every third, as a pasted column of figures might look.
std::string longText(std::int64_t length) {
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    while (text.size() < static_cast<std::size_t>(length)) {
        text += "123 ";
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void numberFromLongText(benchmark::State& state) {
    const std::string text = longText(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::numberFromText(text));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(numberFromLongText)->Arg(1 << 20)->Arg(1 << 24)->Unit(benchmark::kMillisecond);

// What memory speed is on this machine: the C library's memchr reading every byte of the same
// text for a byte it does not hold.
void memoryScanOfLongText(benchmark::State& state) {
    const std::string text = longText(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memchr(text.data(), 'x', text.size()));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(memoryScanOfLongText)->Arg(1 << 20)->Arg(1 << 24)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
