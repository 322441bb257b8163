#pragma once

#include <QChar>
#include <QList>
#include <QString>

// Words from the print service (a queue's name, its messages) as the program's own messages quote
// them. They come from outside the program: nothing in them may change how the sentence around
// them reads, and none may make a message box wider than the screen.
namespace servicewords {

namespace detail {

constexpr uint escape = 0x1b;
constexpr uint bell = 0x07;

// Where the escape sequence starting at `at` ends (the index past it). ESC [ and the one-character
// CSI take parameters and a final byte; ESC ], P, X, ^ and _ and their one-character forms run to
// a bell or a string terminator; any other ESC takes its intermediates and one final character.
inline qsizetype pastEscape(const QList<uint>& text, qsizetype at) {
    const qsizetype end = text.size();
    uint c = text.at(at);
    qsizetype i = at + 1;
    if (c == escape && i < end) {
        const uint next = text.at(i);
        if (next == u'[' || next == u']' || next == u'P' || next == u'X' || next == u'^' ||
            next == u'_') {
            c = next == u'[' ? 0x9b : 0x90; // as their one-character forms
            ++i;
        }
    }
    if (c == 0x9b) {
        while (i < end && text.at(i) >= 0x20 && text.at(i) <= 0x3f) {
            ++i;
        }
        return i < end && text.at(i) >= 0x40 && text.at(i) <= 0x7e ? i + 1 : i;
    }
    if (c == 0x90 || c == 0x98 || c == 0x9d || c == 0x9e || c == 0x9f) {
        while (i < end && text.at(i) != bell && text.at(i) != 0x9c &&
               !(text.at(i) == escape && i + 1 < end && text.at(i + 1) == u'\\')) {
            ++i;
        }
        return i < end && text.at(i) == escape ? i + 2 : i + 1;
    }
    if (c == escape) {
        while (i < end && text.at(i) >= 0x20 && text.at(i) <= 0x2f) {
            ++i;
        }
        return i < end && text.at(i) >= 0x30 && text.at(i) <= 0x7e ? i + 1 : i;
    }
    return i;
}

// Whether `c` starts an escape sequence.
inline bool startsEscape(uint c) {
    return c == escape || c == 0x9b || c == 0x90 || c == 0x98 || c == 0x9d || c == 0x9e ||
           c == 0x9f;
}

// `words` with escape sequences, control and format characters gone, every kind of line break
// and tab a single space, and no space at either end.
inline QString clean(const QString& words) {
    const QList<uint> text = words.toUcs4();
    QString kept;
    kept.reserve(words.size());
    const auto keep = [&kept](uint c) {
        if (QChar::requiresSurrogates(c)) {
            kept += QChar(QChar::highSurrogate(c));
            kept += QChar(QChar::lowSurrogate(c));
        } else {
            kept += QChar(static_cast<char16_t>(c));
        }
    };
    for (qsizetype i = 0; i < text.size();) {
        const uint c = text.at(i);
        if (startsEscape(c)) {
            i = pastEscape(text, i);
            continue;
        }
        ++i;
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            if (QChar::isSpace(c)) {
                kept += u' '; // a line break or a tab parts words
            }
            break;
        case QChar::Other_Format:
            // The joiners only choose how letters join, as Persian and Indic writing need;
            // every other format character (the bidirectional ones among them) goes.
            if (c == 0x200c || c == 0x200d) {
                keep(c);
            }
            break;
        default:
            keep(c);
        }
    }
    return kept.simplified();
}

// `text` whole up to 80 characters, else its first 79 with an ellipsis.
inline QString shorten(const QString& text) {
    constexpr qsizetype longest = 80;
    if (text.size() <= longest) {
        return text;
    }
    qsizetype cut = longest - 1;
    if (text.at(cut - 1).isHighSurrogate()) {
        --cut; // never half a character
    }
    return text.left(cut) + QChar(0x2026);
}

inline QString isolated(const QString& text) {
    return text.isEmpty() ? text : QChar(0x2068) + text + QChar(0x2069);
}

} // namespace detail

// `words` as a message may show them where the program's sentence around them is not shown:
// escape sequences, control and format characters (bidirectional overrides among them) removed,
// line breaks and tabs as single spaces, trimmed, and past 80 characters shortened with an
// ellipsis. Empty where nothing is left.
inline QString cleaned(const QString& words) {
    return detail::shorten(detail::clean(words));
}

// cleaned(), set apart from the sentence that quotes it (between U+2068 and U+2069), so that
// right-to-left words in a left-to-right sentence, or the other way round, leave the order of the
// sentence around them as it is. Empty where nothing is left.
inline QString quoted(const QString& words) {
    return detail::isolated(cleaned(words));
}

// quoted(), for a sentence of the service's that a message quotes and then goes on from: without
// its own closing full stop, so that the message's punctuation follows it alone.
inline QString quotedSentence(const QString& words) {
    QString text = detail::clean(words);
    while (text.endsWith(u'.') || text.endsWith(QChar(0x3002)) || text.endsWith(QChar(0x06d4)) ||
           text.endsWith(QChar(0xff0e))) {
        text.chop(1);
    }
    return detail::isolated(detail::shorten(text.trimmed()));
}

} // namespace servicewords
