// Drives the whole path of the Calculate command, two texts to the bonus text, with any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/calc.h"

namespace {

const calc::MoneyFormat& formatUnderTest(std::uint8_t pick) {
    static const calc::MoneyFormat formats[] = {
        calc::MoneyFormat::fromLocale("C"),
        calc::MoneyFormat::fromLocale("en_US.UTF-8"),
        calc::MoneyFormat::fromLocale("de_DE.UTF-8"),
        calc::MoneyFormat::fromLocale("en_IN.UTF-8"),
    };
    return formats[pick % 4];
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
    try {
        const std::int16_t hours = calc::hoursFromText(hoursText);
        const calc::Currency sales = calc::salesFromText(salesText);
        const calc::Currency bonus = calc::bonus(hours, sales);
        const std::string text = calc::bonusText(bonus, format);
        if (text.empty()) {
            __builtin_trap(); // every amount shows at least its digits
        }
        for (int digits = -1; digits <= 6; ++digits) {
            (void)calc::moneyText(sales,
                                  {.digitsAfterDecimal = digits,
                                   .includeLeadingDigit = calc::Tristate::False,
                                   .parensForNegative = calc::Tristate::True,
                                   .groupDigits = calc::Tristate::True},
                                  format);
        }
    } catch (const calc::OverflowError&) {
        // The one expected error.
    }
    return 0;
}
