#include "window/overflowmessage.h"

#include <cstdint>

namespace {

// A bound in ten-thousandths as a decimal without trailing zeros and without grouping:
// "32767.5", "-922337203685477.5808". In the same form in every language: the boxes read the
// period as the one decimal separator and stop at a comma, whatever the regional settings, so a
// bound is written as it is typed. Isolated left to right, so that a right-to-left sentence keeps
// the minus sign in front of the figure.
QString decimalText(std::int64_t units) {
    const bool negative = units < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    QString text = QString::number(static_cast<qulonglong>(magnitude / 10'000));
    if (const std::uint64_t fraction = magnitude % 10'000; fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0'))) {
            digits.chop(1);
        }
        text += QLatin1Char('.') + digits;
    }
    const QChar leftToRightIsolate(0x2066);
    const QChar popDirectionalIsolate(0x2069);
    return leftToRightIsolate + (negative ? QLatin1Char('-') + text : text) + popDirectionalIsolate;
}

} // namespace

QString OverflowMessage::text(const calc::OverflowError& error) {
    const calc::AcceptedRange& range = error.accepted();
    const bool closed = range.highestIncluded;
    QString sentence;
    switch (error.subject()) {
    case calc::OverflowSubject::Hours:
        if (closed) {
            //: %1 and %2 are the lowest and the highest hours accepted, both included, written
            //: as they are typed ("-32768.5").
            sentence = tr("The hours worked must lie between %1 and %2. Hours are rounded to the "
                          "whole hour, a half hour to the even one.");
        } else {
            //: %1 is the lowest hours accepted, %2 the first too high, written as they are typed
            //: ("-32768.5").
            sentence = tr("The hours worked must be at least %1 and less than %2. Hours are "
                          "rounded to the whole hour, a half hour to the even one.");
        }
        break;
    case calc::OverflowSubject::Sales:
        if (closed) {
            //: %1 and %2 are the lowest and the highest sales accepted, both included.
            sentence = tr("The store sales must lie between %1 and %2.");
        } else {
            //: %1 is the lowest sales accepted, %2 the first too high.
            sentence = tr("The store sales must be at least %1 and less than %2.");
        }
        break;
    case calc::OverflowSubject::Bonus:
        if (closed) {
            //: %1 and %2 are the lowest and the highest bonus that can be shown, both included.
            sentence = tr("The bonus is too large to be shown as money: it must lie between %1 "
                          "and %2.");
        } else {
            //: %1 is the lowest bonus that can be shown, %2 the first too high.
            sentence = tr("The bonus is too large to be shown as money: it must be at least %1 "
                          "and less than %2.");
        }
        break;
    case calc::OverflowSubject::Money:
        if (closed) {
            //: An amount worked out on the way to the bonus. %1 and %2 are the lowest and the
            //: highest amount that can be kept, both included.
            sentence = tr("An amount in the calculation is too large to be kept as money: it "
                          "must lie between %1 and %2.");
        } else {
            //: An amount worked out on the way to the bonus. %1 is the lowest amount that can be
            //: kept, %2 the first too high.
            sentence = tr("An amount in the calculation is too large to be kept as money: it "
                          "must be at least %1 and less than %2.");
        }
        break;
    }
    return sentence.arg(decimalText(range.lowest), decimalText(range.highest));
}
