#include "controls/readingnote.h"


namespace {

// Characters a user cannot see on screen or cannot tell apart (a zero-width space pasted from a
// web page, a no-break space, a combining mark with nothing to sit on) are named by their code,
// so the note points at something the user can find.
QString codeOf(char32_t c) {
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

QString shown(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

} // namespace

ReadingNote ReadingNote::of(const calc::FigureReading& reading) {
    using calc::StopReason;
    ReadingNote note;
    if (reading.whole()) {
        return note;
    }
    note.number_ = QString::fromStdString(calc::plainDecimal(reading.number()));
    const char32_t c = reading.stopCharacter;
    switch (reading.stop) {
    case StopReason::None:
        break;
    case StopReason::Empty:
        note.reason_ = tr("the box is empty");
        break;
    case StopReason::NoNumber:
        note.reason_ = tr("the box holds no number");
        break;
    case StopReason::OtherDigit: // a digit of another script, or a full-width one
        note.reason_ = tr("only the digits 0 to 9 are read, not \u201c%1\u201d").arg(shown(c));
        break;
    case StopReason::OtherSpace: // only the plain blank is dropped
        note.reason_ =
            reading.found
                ? tr("a space other than the plain blank (%1) ends the number").arg(codeOf(c))
                : tr("a number cannot start with a space other than the plain blank "
                     "(%1)")
                      .arg(codeOf(c));
        break;
    case StopReason::Invisible:
    case StopReason::NotUtf8: // a box holds text, so never bytes that are not UTF-8
        note.reason_ =
            reading.found
                ? tr("an invisible character (%1) ends the number").arg(codeOf(c))
                : tr("a number cannot start with an invisible character (%1)").arg(codeOf(c));
        break;
    case StopReason::CombiningMark:
        note.reason_ = reading.found
                           ? tr("a combining mark (%1) ends the number").arg(codeOf(c))
                           : tr("a number cannot start with a combining mark (%1)").arg(codeOf(c));
        break;
    case StopReason::Comma:
    case StopReason::Period:
    case StopReason::SecondPeriod:
    case StopReason::Colon:
    case StopReason::CurrencySign:
    case StopReason::Letter:
    case StopReason::OtherCharacter:
        if (!reading.found) {
            note.reason_ = tr("a number cannot start with \u201c%1\u201d").arg(shown(c));
        } else if (reading.stop == StopReason::Comma) {
            note.reason_ = tr("the comma ends the number");
        } else if (reading.stop == StopReason::SecondPeriod) {
            note.reason_ = tr("the second period ends the number");
        } else if (reading.stop == StopReason::Period) {
            note.reason_ = tr("the period ends the number");
        } else if (reading.stop == StopReason::Colon) {
            note.reason_ = tr("the colon ends the number");
        } else {
            note.reason_ = tr("\u201c%1\u201d ends the number").arg(shown(c));
        }
        break;
    }
    return note;
}

QString ReadingNote::text() const {
    //: Said of a figure read only in part: the number it counted as, then why reading stopped.
    return tr("Read as %1: %2").arg(number_, reason_);
}
