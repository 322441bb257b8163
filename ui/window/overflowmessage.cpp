#include "window/overflowmessage.h"

#include <cstdint>

#include <QLocale>

namespace {

// A bound in ten-thousandths as a decimal without trailing zeros: "32,767.5",
// "-922,337,203,685,477.5808". In the same form in every language: the boxes read the period as
// the one decimal separator whatever the regional settings, so a bound is written as it is typed.
QString decimalText(std::int64_t units) {
    const bool negative = units < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString text = english.toString(static_cast<qulonglong>(magnitude / 10'000));
    if (const std::uint64_t fraction = magnitude % 10'000; fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0'))) {
            digits.chop(1);
        }
        text += QLatin1Char('.') + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace

QString OverflowMessage::rangeText(const calc::AcceptedRange& range) {
    return (range.highestIncluded ? tr("between %1 and %2") : tr("from %1 to below %2"))
        .arg(decimalText(range.lowest), decimalText(range.highest));
}

QString OverflowMessage::text(const calc::OverflowError& error) {
    const QString range = rangeText(error.accepted());
    switch (error.subject()) {
    case calc::OverflowSubject::Hours:
        return tr("The hours worked must lie %1: they are rounded to whole hours, a half to the "
                  "even hour.")
            .arg(range);
    case calc::OverflowSubject::Sales:
        return tr("The store sales must lie %1.").arg(range);
    case calc::OverflowSubject::Bonus:
        return tr("The bonus is too large for a money value: it must lie %1.").arg(range);
    case calc::OverflowSubject::Money:
        break;
    }
    return tr("The amount is too large for a money value: it must lie %1.").arg(range);
}
