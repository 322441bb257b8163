#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// A text that must show in full in a control of the window.
struct TextFit {
    QString text;
    QSize box;   // the control's size in the control table, device-independent pixels
    QSize inset; // what the control keeps for itself (frame, margins): the same at every size
};

// The font the window shows its texts in and the factor its layout grows by.
struct WindowFit {
    QFont font;
    double scale = 1.0;
};

// The control table was drawn for a dialog font of this size, Qt's own default where the desktop
// names none.
inline constexpr double layoutPointSize = 9.0;

// Whose texts the window shows: the ones the control table was drawn for, or a translation's.
enum class WindowTexts { TheTables, Translated };

// How the window meets `desktopFont`, the desktop's font:
// - with the table's own texts, at the size the layout was drawn for or smaller, the layout is
//   the control table's; a family that runs wider than the table allows is set at the largest
//   pixel size, no larger than its own, at which every text fits (never below a legible 8
//   pixels);
// - larger, or with a translation's texts at any size, the font stays as the desktop has it and
//   the layout grows, all of it by one factor, until every text fits: never by less than it
//   needs, and not at all where the texts already fit the table. A translation never gets a
//   smaller font than the desktop's to squeeze captions that run longer.
WindowFit fitWindow(const QFont& desktopFont, const QList<TextFit>& fits, WindowTexts texts);

// `rect` grown by `scale`, its edges rounded to whole pixels; itself at a scale of 1.
QRect scaled(const QRect& rect, double scale);

// The faces drawn in the forms `language` writes its characters in, most wanted first, for a
// language whose characters other languages write in forms of their own: the Han characters of
// Japanese and of Simplified Chinese, which fontconfig may well draw from a face made for the
// other language. Empty for every other language, which any face of its script serves.
QStringList languageFaces(const QString& language);

// `font` asking for the first installed of `language`'s faces for the characters its own families
// lack, ahead of any fallback font; `font` as it is where none of them is installed.
QFont withLanguageFace(const QFont& font, const QString& language);
