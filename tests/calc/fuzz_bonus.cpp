// Drives the whole path of the Calculate command, two texts to the bonus text, with any bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc.h"

namespace {

const calc::MoneyFormat& formatUnderTest(std::uint8_t pick) {
    static const calc::MoneyFormat formats[] = {
        calc::moneyFormatFromLocale("C"),
        calc::moneyFormatFromLocale("en_US.UTF-8"),
        calc::moneyFormatFromLocale("de_DE.UTF-8"),
        calc::moneyFormatFromLocale("en_IN.UTF-8"),
    };
    return formats[pick % 4];
}

// The value of `compute`, or nothing where it overflows.
template <class Compute>
auto unlessOverflow(Compute compute) -> std::optional<decltype(compute())> {
    try {
        return compute();
    } catch (const calc::OverflowError&) {
        return std::nullopt;
    }
}

// The typed figure's integer paths must give what the general path gives, which a blank in front
// of the text (dropped by the reading rule) takes it to.
void checkAgainstTheGeneralPath(std::string_view hoursText, std::string_view salesText) {
    const std::string behindBlank = " " + std::string(salesText);
    const auto sales = unlessOverflow([&] { return calc::salesFromText(salesText).units(); });
    const auto general = unlessOverflow(
        [&] { return calc::currencyFromNumber(calc::numberFromText(behindBlank)).units(); });
    const std::string hoursBehindBlank = " " + std::string(hoursText);
    const auto hours = unlessOverflow([&] { return calc::hoursFromText(hoursText); });
    const auto generalHours = unlessOverflow(
        [&] { return calc::hoursFromNumber(calc::numberFromText(hoursBehindBlank)); });
    if (sales != general || hours != generalHours) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first line is the hours, the rest the sales; the last byte also picks the format.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string_view hoursText = input.substr(0, split);
    const std::string_view salesText =
        split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);
    const auto& format = formatUnderTest(size == 0 ? 0 : data[size - 1]);
    checkAgainstTheGeneralPath(hoursText, salesText);
    try {
        const std::int16_t hours = calc::hoursFromText(hoursText);
        const calc::Currency sales = calc::salesFromText(salesText);
        const calc::Currency bonus = calc::bonus(hours, sales);
        const std::string text = calc::bonusText(bonus, format);
        if (text.empty() || text != calc::moneyText(bonus, calc::bonusTextOptions, format)) {
            __builtin_trap(); // every amount shows at least its digits, as the general path does
        }
        for (int digits = -1; digits <= 6; ++digits) {
            const calc::MoneyTextOptions options{.digitsAfterDecimal = digits,
                                                 .includeLeadingDigit = calc::Tristate::False,
                                                 .parensForNegative = calc::Tristate::True,
                                                 .groupDigits = calc::Tristate::True};
            const std::string general = calc::moneyText(sales, options, format);
            // The writer is built for one of the settings only, a different one from input to
            // input: under the sanitizers, building one costs more than the rest of the input.
            const bool writerToo = digits == static_cast<int>(size % 8) - 1;
            if (writerToo && calc::MoneyWriter(format, options).text(sales) != general) {
                __builtin_trap();
            }
        }
    } catch (const calc::OverflowError&) {
        // The one expected error.
    }
    return 0;
}
