#include "calc/money_text.h"

#include <array>
#include <cstddef>
#include <string>

#include "money_layout.h"

namespace calc {

std::string moneyText(Currency amount, const MoneyTextOptions& options, const MoneyFormat& format) {
    using namespace detail;
    const Plan plan = makePlan(amount, resolvedDigits(options, format), options, format);
    // The usual text is written on the stack; one with long pieces or many digits straight into
    // the string, sized for the most it can take.
    std::array<char, 160> buffer; // NOLINT: only what is written is kept
    std::string text;
    char* const begin = lengthBound(plan) <= buffer.size()
                            ? buffer.data()
                            : (text.resize(lengthBound(plan)), text.data());
    Writer out{begin};
    putAmount(out, plan,
              [&plan](Writer& to) { to.at = putNumber(to.at, plan.amount, plan.number); });
    const auto length = static_cast<std::size_t>(out.at - begin);
    if (begin != buffer.data()) {
        text.resize(length);
        return text;
    }
    return textOf(buffer.data(), length);
}

} // namespace calc
