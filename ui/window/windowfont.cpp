#include "window/windowfont.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

namespace {

constexpr int smallestPixelSize = 8;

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

// The largest pixel size, no larger than the font's own, at which every text fits the table.
QFont fittedToTable(const QFont& base, const QList<TextFit>& fits) {
    // Each size tried loads a font of its own, which start-up pays for: start from the size the
    // proportions predict and step down only where hinting rounds against it.
    const int baseSize = QFontInfo(base).pixelSize();
    const double shrink = 1.0 / std::max(1.0, neededScale(base, fits, 0.0));
    int size = std::min(baseSize, static_cast<int>(std::floor(baseSize * shrink)));
    QFont font = base;
    for (size = std::max(size, smallestPixelSize); size > smallestPixelSize; --size) {
        font.setPixelSize(size);
        if (neededScale(font, fits, 0.0) <= 1.0) {
            return font;
        }
    }
    font.setPixelSize(smallestPixelSize);
    return font;
}

} // namespace

WindowFit fitWindow(const QFont& desktopFont, const QList<TextFit>& fits, WindowTexts texts) {
    // The size asked for, not the one the screen's resolution rounds it to.
    const double points = desktopFont.pointSizeF() > 0 ? desktopFont.pointSizeF()
                                                       : QFontInfo(desktopFont).pointSizeF();
    if (texts == WindowTexts::TheTables && points <= layoutPointSize + 0.05) {
        return {fittedToTable(desktopFont, fits), 1.0};
    }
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

QStringList languageFaces(const QString& language) {
    // Each face by its family name, with the Debian package that installs it: fonts-noto-cjk,
    // fonts-ipaexfont-gothic, fonts-ipafont-gothic, fonts-vlgothic, fonts-takao-gothic; for
    // Chinese fonts-noto-cjk, fonts-wqy-microhei and fonts-wqy-zenhei.
    if (language == QLatin1String("ja")) {
        return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAexGothic"),
                QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                QStringLiteral("TakaoPGothic")};
    }
    if (language == QLatin1String("zh_CN")) {
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                QStringLiteral("WenQuanYi Zen Hei")};
    }
    return {};
}

QFont withLanguageFace(const QFont& font, const QString& language) {
    for (const QString& face : languageFaces(language)) {
        if (QFontDatabase::hasFamily(face)) {
            QStringList families = font.families();
            if (families.isEmpty()) {
                families.append(font.family());
            }
            if (!families.contains(face)) {
                families.append(face);
            }
            QFont withFace = font;
            withFace.setFamilies(families);
            return withFace;
        }
    }
    return font;
}
