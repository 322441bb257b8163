#pragma once

#include <QRect>

// The window's layout is kept in twips, 1/1440 inch. At 96 dots per inch 15 twips make one
// device-independent pixel; Qt's high-DPI scaling takes it from there.
constexpr int twipsPerPixel = 15;

constexpr int twips(int value) {
    return value / twipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}
