#include "controls/readingsign.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

void paintReadingSign(QPainter& painter, const QRectF& place) {
    const qreal side = std::min(place.width(), place.height());
    if (side <= 0) {
        return;
    }
    const QRectF square(place.center().x() - side / 2, place.center().y() - side / 2, side, side);
    const qreal line = std::max(1.0, side / 12);
    // An amber ground a dark outline and mark stand out on, on a light ground or a dark one.
    const QColor ground(0xf5, 0xb3, 0x00);
    const QColor ink(0x1a, 0x1a, 0x1a);
    const QRectF inner = square.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QPainterPath triangle;
    triangle.moveTo(inner.center().x(), inner.top());
    triangle.lineTo(inner.right(), inner.bottom());
    triangle.lineTo(inner.left(), inner.bottom());
    triangle.closeSubpath();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ground);
    painter.drawPath(triangle);
    // The exclamation mark: a bar from a third of the way down to above the dot near the base.
    const qreal x = inner.center().x();
    const qreal width = std::max(1.5, side / 8);
    painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x, inner.top() + inner.height() * 0.36),
                     QPointF(x, inner.top() + inner.height() * 0.66));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(x, inner.top() + inner.height() * 0.82), width * 0.6, width * 0.6);
    painter.restore();
}
