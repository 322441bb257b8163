#include "windowfont.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

namespace {

// The smallest scale at which every text, and `slack` pixels more, fits its control.
double neededScale(const QFont& font, const QList<TextFit>& fits, double slack) {
    const QFontMetricsF metrics(font);
    double needed = 0.0;
    for (const TextFit& fit : fits) {
        needed =
            std::max(needed, (metrics.horizontalAdvance(fit.text) + fit.inset.width() + slack) /
                                 fit.box.width());
        needed =
            std::max(needed, (metrics.height() + fit.inset.height() + slack) / fit.box.height());
    }
    return needed;
}

} // namespace

WindowFit fitWindow(const QFont& desktopFont, const QList<TextFit>& fits) {
    if (neededScale(desktopFont, fits, 0.0) <= 1.0) {
        return {desktopFont, 1.0};
    }
    // Grown, each edge is rounded to a whole pixel, which may take a pixel from a control.
    return {desktopFont, neededScale(desktopFont, fits, 1.0)};
}

QRect scaled(const QRect& rect, double scale) {
    if (scale == 1.0) {
        return rect;
    }
    auto edge = [scale](int value) { return static_cast<int>(std::lround(value * scale)); };
    const int left = edge(rect.left());
    const int top = edge(rect.top());
    return {left, top, edge(rect.left() + rect.width()) - left,
            edge(rect.top() + rect.height()) - top};
}
