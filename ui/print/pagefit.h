#pragma once

#include <algorithm>

#include <QSizeF>

// The window's size in device-independent pixels is its size at 96 dots per inch.
inline constexpr double windowDotsPerInch = 96.0;

// How much a window of `window` device-independent pixels is scaled onto a page whose printable
// area is `printable` device pixels at `dotsPerInch`: its true size, or less where that would not
// fit, keeping its proportions. Never more than its true size.
inline double windowScale(const QSizeF& window, const QSizeF& printable, double dotsPerInch) {
    const double trueSize = dotsPerInch / windowDotsPerInch;
    if (window.isEmpty()) {
        return trueSize;
    }
    return std::min(
        {trueSize, printable.width() / window.width(), printable.height() / window.height()});
}
