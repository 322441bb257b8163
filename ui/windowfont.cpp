#include "windowfont.h"

#include <algorithm>
#include <cmath>

#include <QFontInfo>
#include <QFontMetricsF>

namespace {

constexpr int smallestPixelSize = 8;

bool allFit(const QFont& font, const QList<TextFit>& fits) {
    const QFontMetricsF metrics(font);
    return std::all_of(fits.begin(), fits.end(), [&metrics](const TextFit& fit) {
        return metrics.horizontalAdvance(fit.text) <= fit.space.width() &&
               metrics.height() <= fit.space.height();
    });
}

// How far the font must shrink, to first order: text grows in proportion to the pixel size.
double shrinkFactor(const QFont& font, const QList<TextFit>& fits) {
    const QFontMetricsF metrics(font);
    double factor = 1.0;
    for (const TextFit& fit : fits) {
        const double width = metrics.horizontalAdvance(fit.text);
        if (width > 0) {
            factor = std::min(factor, fit.space.width() / width);
        }
        factor = std::min(factor, fit.space.height() / metrics.height());
    }
    return factor;
}

} // namespace

QFont fittingFont(const QFont& base, const QList<TextFit>& fits) {
    // Each size tried loads a font of its own, which start-up pays for: start from the size the
    // proportions predict and step down only where hinting rounds against it.
    const int baseSize = QFontInfo(base).pixelSize();
    int size =
        std::min(baseSize, static_cast<int>(std::floor(baseSize * shrinkFactor(base, fits))));
    QFont font = base;
    for (size = std::max(size, smallestPixelSize); size > smallestPixelSize; --size) {
        font.setPixelSize(size);
        if (allFit(font, fits)) {
            return font;
        }
    }
    font.setPixelSize(smallestPixelSize);
    return font;
}
