#pragma once

#include <QRectF>

class QPainter;

// Paints the read-as sign, a warning triangle with an exclamation mark, centred in `place` and as
// large as fits in it. It is the program's own shape, in fixed colours, so it looks the same in the
// window and on paper under every style, theme and palette, and never depends on an icon theme
// the desktop may lack.
void paintReadingSign(QPainter& painter, const QRectF& place);
