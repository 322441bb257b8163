#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

// A text that must show in full in a space of the window.
struct TextFit {
    QString text;
    QSize space; // device-independent pixels
};

// The base font (the system's default GUI font) at the largest pixel size, no larger than its
// own, at which every text fits its space. The layout is fixed, so a font that grows with the
// desktop's default would clip captions. Never goes below a legible floor of 8 pixels.
QFont fittingFont(const QFont& base, const QList<TextFit>& fits);
