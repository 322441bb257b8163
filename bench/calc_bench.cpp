// Throughput of the bonus path, two texts to the bonus text, beside the obvious C library way of
// doing the same (strtod, double arithmetic, strfmon_l), and the cost of reading long texts.
#include <cmath>
#include <cstdlib>
#include <string>

#include <locale.h>
#include <monetary.h>

#include <benchmark/benchmark.h>

#include "calc/calc.h"

namespace {

const char* const localeName = "en_US.UTF-8";

void wholePath(benchmark::State& state) {
    const calc::MoneyFormat format = calc::MoneyFormat::fromLocale(localeName);
    const std::string hours = "37";
    const std::string sales = "12345.67";
    for (auto _ : state) {
        benchmark::DoNotOptimize(hours.data());
        benchmark::DoNotOptimize(sales.data());
        const auto bonus = calc::bonus(calc::hoursFromText(hours), calc::salesFromText(sales));
        std::string text = calc::bonusText(bonus, format);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(wholePath);

void baselineStrtodStrfmon(benchmark::State& state) {
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    locale_t money = newlocale(LC_ALL_MASK, localeName, static_cast<locale_t>(nullptr));
    const std::string hours = "37";
    const std::string sales = "12345.67";
    char buffer[128];
    for (auto _ : state) {
        benchmark::DoNotOptimize(hours.data());
        benchmark::DoNotOptimize(sales.data());
        const double h = std::nearbyint(strtod_l(hours.c_str(), nullptr, c));
        const double s = strtod_l(sales.c_str(), nullptr, c);
        const double bonus = std::nearbyint(s * 0.02 * 10'000.0) / 10'000.0 * (h / 160.0);
        const ssize_t n = strfmon_l(buffer, sizeof buffer, money, "%.2n", bonus);
        std::string text(buffer, static_cast<std::size_t>(n));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations());
    freelocale(money);
    freelocale(c);
}
BENCHMARK(baselineStrtodStrfmon);

// Digits with a blank after every third, as a pasted column of figures might look.
void numberFromLongText(benchmark::State& state) {
    std::string text;
    text.reserve(static_cast<std::size_t>(state.range(0)));
    while (text.size() < static_cast<std::size_t>(state.range(0))) {
        text += "123 ";
    }
    text.resize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::numberFromText(text));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(numberFromLongText)->Arg(1 << 20)->Arg(1 << 24)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
