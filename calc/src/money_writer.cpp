/*
 * Formats amounts under one format whose layout is settled once, up front. The constructor plans a
 * positive and a negative amount, keeps the text each puts before and after its number, and stores
 * these pieces and the separators in fixed blocks. For each amount, text then rounds, picks the
 * positive or negative pieces and writes into a stack buffer. Where a piece or the longest
 * possible text does not fit, inline_ is false and text hands the amount to moneyText instead.
 */
#include "calc/money_writer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "money_layout.h"

namespace calc {
namespace detail {
namespace {

// The output buffer: the longest inline text plus the slack that fixed-size copies write past
// their piece.
constexpr std::size_t bufferSize = 160;
constexpr std::size_t slack = 16;

// Splits the plan's text where the number stands.
std::pair<std::string, std::string> affixesOf(const Plan& plan) {
    std::string text(lengthBound(plan), '\0');
    Writer out{text.data()};
    char* numberAt = nullptr;
    // The callback notes where the number would start and writes nothing, so prefix and suffix end
    // up side by side: "($" and ")" come out as "($)", split at 2.
    putAmount(out, plan, [&numberAt](Writer& to) { numberAt = to.at; });
    const auto before = static_cast<std::size_t>(numberAt - text.data());
    const auto all = static_cast<std::size_t>(out.at - text.data());
    return {text.substr(0, before), text.substr(before, all - before)};
}

} // namespace
} // namespace detail

MoneyWriter::MoneyWriter(const MoneyFormat& format, const MoneyTextOptions& options)
    : format_(format), options_(options) {
    using namespace detail;
    const int digits = resolvedDigits(options, format);
    // One whole unit shows as nonzero with any digits, so it gives the negative layout.
    const Plan positive = makePlan(Currency{}, digits, options, format, SeparatorsFor::AnyAmount);
    const Plan negative =
        makePlan(Currency::fromUnits(-Currency::unitsPerWhole), digits, options, format);
    const auto [positiveBefore, positiveAfter] = affixesOf(positive);
    const auto [negativeBefore, negativeAfter] = affixesOf(negative);
    // Taken from the positive plan, whose separator bits cover all 19 digits; putNumber masks them
    // to each amount's length. The negative plan's bits cover just the single digit of its amount.
    const NumberLayout& number = positive.number;
    const std::string_view pieces[] = {positiveBefore, positiveAfter,  negativeBefore,
                                       negativeAfter,  number.decimal, number.groupSeparator};
    const std::array<Piece*, 6> targets{&positive_.before, &positive_.after,
                                        &negative_.before, &negative_.after,
                                        &number_.decimal,  &number_.groupSeparator};
    // With two decimals, one-byte separators and "-$" this is 2 + 19 + 18 + 1 + 2 = 42 bytes, or
    // 58 of the 160 with the slack.
    const std::size_t longest = static_cast<std::size_t>(digits) + maxWholeDigits +
                                (maxWholeDigits - 1) * number.groupSeparator.size() +
                                number.decimal.size() +
                                std::max(positiveBefore.size() + positiveAfter.size(),
                                         negativeBefore.size() + negativeAfter.size());
    inline_ = longest + slack <= bufferSize;
    for (std::size_t i = 0; i < targets.size() && inline_; ++i) {
        inline_ = pieces[i].size() <= Piece::capacity;
        if (inline_) {
            std::copy(pieces[i].begin(), pieces[i].end(), targets[i]->bytes.begin());
            targets[i]->size = pieces[i].size();
        }
    }
    number_.separators = number.separators;
    number_.digits = number.digits;
    number_.shown = number.shown;
    number_.leadingDigit = number.leadingDigit;
}

std::string MoneyWriter::text(Currency amount) const {
    using namespace detail;
    if (!inline_) {
        return moneyText(amount, options_, format_);
    }
    const ShownAmount shown = shownAmount(amount, number_.shown);
    // The sign is judged after rounding: -0.004 with two decimals shows as 0.00 and takes the
    // positive pieces.
    const Affixes& affixes = shown.negative ? negative_ : positive_;
    std::array<char, bufferSize> buffer; // NOLINT: only what is written is kept
    // Pieces go in strictly left to right, so that what one writes past its end is overwritten by
    // the next.
    char* at = put(buffer.data(), affixes.before);
    at = putNumber(at, shown, number_);
    at = put(at, affixes.after);
    return textOf(buffer.data(), static_cast<std::size_t>(at - buffer.data()));
}

} // namespace calc
