#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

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

// How the window meets `desktopFont`, the desktop's font, with the texts of the program's
// language: the font stays as the desktop has it, never smaller, and where a text does not fit
// its control (a larger font, a wider family, a language whose captions run longer) the layout
// grows, all of it by one factor, until every text fits: never by less than it needs, and not at
// all where the texts already fit the table.
WindowFit fitWindow(const QFont& desktopFont, const QList<TextFit>& fits);

// `rect` grown by `scale`, its edges rounded to whole pixels; itself at a scale of 1.
QRect scaled(const QRect& rect, double scale);
