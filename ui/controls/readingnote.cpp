#include "controls/readingnote.h"

#include <cmath>

#include <QByteArray>
#include <QChar>

#include "calc/number_text.h"

namespace {

// The character that starts `utf8`, which is valid UTF-8 (it comes from a QString).
char32_t firstCharacter(const QByteArray& utf8) {
    const QString start = QString::fromUtf8(utf8.left(4));
    if (start.size() >= 2 && start.at(0).isHighSurrogate() && start.at(1).isLowSurrogate()) {
        return QChar::surrogateToUcs4(start.at(0), start.at(1));
    }
    return start.isEmpty() ? U'\0' : start.at(0).unicode();
}

// Characters a user cannot see on screen (a zero-width space pasted from a web page, a control
// character) are named by their code, so the note points at something the user can find.
bool isInvisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString codeOf(char32_t c) {
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

QString shown(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

QString numberText(double number, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    if (number == 0.0) {
        number = 0.0; // no "-0"
    }
    // Whole digits as far as a figure goes; an exponent only for what no box would show anyway.
    const double magnitude = std::fabs(number);
    const bool plainDigits = number == 0.0 || (magnitude >= 1e-6 && magnitude < 1e15);
    return plain.toString(number, plainDigits ? 'f' : 'g', QLocale::FloatingPointShortest);
}

} // namespace

ReadingNote ReadingNote::of(const QString& text, const QLocale& locale) {
    const QByteArray utf8 = text.toUtf8();
    const calc::NumberExtent extent =
        calc::numberExtent(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    ReadingNote note;
    if (extent.found && extent.end == static_cast<std::size_t>(utf8.size())) {
        return note;
    }
    note.number_ = numberText(
        calc::numberFromText(
            std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))),
        locale);
    if (text.isEmpty()) {
        note.reason_ = tr("the box is empty");
        return note;
    }
    if (extent.end == static_cast<std::size_t>(utf8.size())) {
        note.reason_ = tr("the box holds no number");
        return note;
    }
    const char32_t c = firstCharacter(utf8.mid(static_cast<qsizetype>(extent.end)));
    const bool readPeriod = utf8.left(static_cast<qsizetype>(extent.end)).contains('.');
    if (QChar::isDigit(c)) { // a digit of another script, or a full-width one
        note.reason_ = tr("only the digits 0 to 9 are read, not \u201c%1\u201d").arg(shown(c));
    } else if (QChar::category(c) == QChar::Separator_Space) { // only the plain blank is dropped
        note.reason_ = extent.found
                           ? tr("a space other than the plain blank (%1) ends the number")
                                 .arg(codeOf(c))
                           : tr("a number cannot start with a space other than the plain blank "
                                "(%1)")
                                 .arg(codeOf(c));
    } else if (isInvisible(c)) {
        note.reason_ = extent.found
                           ? tr("an invisible character (%1) ends the number").arg(codeOf(c))
                           : tr("a number cannot start with an invisible character (%1)")
                                 .arg(codeOf(c));
    } else if (!extent.found) {
        note.reason_ = tr("a number cannot start with \u201c%1\u201d").arg(shown(c));
    } else if (c == U',') {
        note.reason_ = tr("the comma ends the number");
    } else if (c == U'.') {
        note.reason_ = readPeriod ? tr("the second period ends the number")
                                  : tr("the period ends the number");
    } else if (c == U':') {
        note.reason_ = tr("the colon ends the number");
    } else {
        note.reason_ = tr("\u201c%1\u201d ends the number").arg(shown(c));
    }
    return note;
}

QString ReadingNote::text() const {
    //: Said of a figure read only in part: the number it counted as, then why reading stopped.
    return tr("Read as %1: %2").arg(number_, reason_);
}
