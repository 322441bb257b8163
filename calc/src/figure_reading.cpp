#include "calc/figure_reading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

#include "calc/bonus.h"
#include "calc/hours.h"
#include "character_class.h"
#include "money_conversions.h"
#include "number_reading.h"

namespace calc {
namespace detail {
namespace {

struct ClassRun {
    char32_t first;
    CharacterClass characterClass;
};

constexpr ClassRun classRuns[] = {
#include "character_classes.inc"
};

// Why reading stopped at byte `end` of `text`, which is not its end.
void classifyStop(std::string_view text, FigureReading& reading) noexcept {
    const Decoded decoded = decodeUtf8(text.substr(reading.end));
    if (decoded.length == 0) {
        reading.stop = StopReason::NotUtf8;
        return;
    }
    const char32_t c = decoded.character;
    reading.stopCharacter = c;
    switch (c) {
    case U',':
        reading.stop = StopReason::Comma;
        return;
    case U'.':
        // The reading rule takes one period; one after it read a period is the second.
        reading.stop = text.substr(0, reading.end).find('.') != std::string_view::npos
                           ? StopReason::SecondPeriod
                           : StopReason::Period;
        return;
    case U':':
        reading.stop = StopReason::Colon;
        return;
    default:
        break;
    }
    switch (characterClass(c)) {
    case CharacterClass::Digit:
        reading.stop = StopReason::OtherDigit;
        break;
    case CharacterClass::Space:
        reading.stop = StopReason::OtherSpace;
        break;
    case CharacterClass::Invisible:
        reading.stop = StopReason::Invisible;
        break;
    case CharacterClass::Mark:
        reading.stop = StopReason::CombiningMark;
        break;
    case CharacterClass::Currency:
        reading.stop = StopReason::CurrencySign;
        break;
    case CharacterClass::Letter:
        reading.stop = StopReason::Letter;
        break;
    case CharacterClass::Other:
        reading.stop = StopReason::OtherCharacter;
        break;
    }
}

} // namespace

CharacterClass characterClass(char32_t c) noexcept {
    if (c > 0x10FFFF) {
        return CharacterClass::Invisible;
    }
    const auto* after =
        std::upper_bound(std::begin(classRuns), std::end(classRuns), c,
                         [](char32_t code, const ClassRun& run) { return code < run.first; });
    return std::prev(after)->characterClass;
}

Decoded decodeUtf8(std::string_view text) noexcept {
    if (text.empty()) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07u;
        least = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0u) != 0x80u) {
            return {};
        }
        c = (c << 6) | (next & 0x3Fu);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return {};
    }
    return {c, length};
}

} // namespace detail

FigureReading readFigure(std::string_view text) noexcept {
    const detail::Reading reading = detail::readNumber(text);
    FigureReading figure;
    figure.end = reading.end;
    figure.found = reading.found;
    figure.typed = reading.exact;
    figure.negative = reading.figure.negative;
    figure.decimals = reading.figure.decimals;
    figure.digits = reading.figure.digits;
    figure.general = reading.number;
    if (text.empty()) {
        figure.stop = StopReason::Empty;
    } else if (reading.end == text.size()) {
        figure.stop = reading.found ? StopReason::None : StopReason::NoNumber;
    } else {
        detail::classifyStop(text, figure);
    }
    return figure;
}

double FigureReading::number() const noexcept {
    if (!typed) {
        return general;
    }
    detail::Reading reading;
    reading.exact = true;
    reading.figure = {digits, decimals, negative};
    return detail::numberOf(reading);
}

std::int16_t hoursFromReading(const FigureReading& reading) {
    // The usual typed figure rounds exactly, without the round trip through a double.
    const detail::TypedFigure figure{reading.digits, reading.decimals, reading.negative};
    if (std::int16_t hours = 0; reading.typed && figure.wholeHours(hours)) {
        return hours;
    }
    return hoursFromNumber(reading.number());
}

Currency salesFromReading(const FigureReading& reading) {
    // The usual typed figure converts exactly, without the round trip through a double.
    const detail::TypedFigure figure{reading.digits, reading.decimals, reading.negative};
    if (std::int64_t units = 0; reading.typed && figure.units(units)) {
        return Currency::fromUnits(units);
    }
    try {
        return detail::currencyOf(reading.number());
    } catch (const OverflowError&) {
        throw OverflowError(OverflowSubject::Sales, salesRange);
    }
}

std::string plainDecimal(double number) {
    if (std::isnan(number)) {
        return "nan";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-inf" : "inf";
    }
    if (number == 0.0) {
        return "0"; // no "-0": the sign of a zero is nothing a user typed
    }
    // The longest shortest form in fixed notation: 309 digits before the point, or 0. and 323
    // zeros before 17 digits after it.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                       std::chars_format::fixed);
    return {buffer.data(), written.ptr};
}

} // namespace calc
