#include "app/startupchecks.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>

#include "window/language.h"

namespace {

QString early(const char* text) {
    return translateEarly("Startup", text);
}

} // namespace

QString refuseStyleSheet(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        return early(QT_TRANSLATE_NOOP("Startup", "quintell: cannot use the style sheet \"%1\": "
                                                  "it is not a regular file"))
            .arg(path);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: %2 is the system's reason, such as "No such file or directory".
        return early(QT_TRANSLATE_NOOP("Startup", "quintell: cannot use the style sheet \"%1\": "
                                                  "it cannot be read (%2)"))
            .arg(path, file.errorString());
    }
    // Asked of the open file: the name may have been pointed elsewhere since.
    if (file.isSequential()) {
        return early(QT_TRANSLATE_NOOP("Startup", "quintell: cannot use the style sheet \"%1\": "
                                                  "it is not a regular file"))
            .arg(path);
    }
    if (file.size() > styleSheetMaxBytes) {
        return early(QT_TRANSLATE_NOOP("Startup", "quintell: cannot use the style sheet \"%1\": "
                                                  "it is larger than 1 MiB"))
            .arg(path);
    }
    return {};
}

QString refusePlatform(const QString& plugin) {
    if (plugin == QLatin1String("vkkhrdisplay")) {
        return early(QT_TRANSLATE_NOOP("Startup",
                                       "quintell: cannot open a window with Qt's platform plugin "
                                       "\"%1\": it shows only Vulkan drawings, not windows with "
                                       "buttons and text boxes"))
            .arg(plugin);
    }
    return {};
}

QString refuseWithoutAFont() {
    // With no font at all, fontconfig still names its aliases ("Sans Serif") but none of them
    // has a glyph; a font with the digits draws the bonus and the figures.
    if (QFontMetrics(QApplication::font()).inFont(QLatin1Char('0'))) {
        return {};
    }
    return early(QT_TRANSLATE_NOOP("Startup",
                                   "quintell: cannot open a window: no installed font can draw "
                                   "its text, which would show as empty boxes on the screen and "
                                   "on paper (check that a font package such as "
                                   "fonts-dejavu-core is installed and that fontconfig finds it)"));
}
