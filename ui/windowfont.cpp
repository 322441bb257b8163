#include "windowfont.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace {

constexpr int smallestPixelSize = 8;

bool allFit(const QFont& font, const QList<TextFit>& fits) {
    const QFontMetrics metrics(font);
    for (const TextFit& fit : fits) {
        if (metrics.horizontalAdvance(fit.text) > fit.space.width() ||
            metrics.height() > fit.space.height()) {
            return false;
        }
    }
    return true;
}

} // namespace

QFont fittingFont(const QFont& base, const QList<TextFit>& fits) {
    QFont font = base;
    for (int size = QFontInfo(base).pixelSize(); size > smallestPixelSize; --size) {
        font.setPixelSize(size);
        if (allFit(font, fits)) {
            return font;
        }
    }
    font.setPixelSize(smallestPixelSize);
    return font;
}
