#include "window/language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "window/windowfont.h"

namespace {

// Where the build puts the program's translations, among its resources.
const QString translationsDir = QStringLiteral(":/i18n");
const QString filePrefix = QStringLiteral("quintell_");

// Qt takes its layout direction from this text of the translations installed. Named here so that
// every translation of the program says its direction, and the check of the translations asks it
// of each.
const char* const layoutDirectionContext = "QGuiApplication";
const struct {
    const char* source;
    const char* comment;
} layoutDirectionKey = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

QTranslator& programTranslator() {
    static QTranslator translator;
    static const bool loaded = [] {
        const QString language = programLanguage();
        return !language.isEmpty() && translator.load(filePrefix + language, translationsDir);
    }();
    Q_UNUSED(loaded);
    return translator;
}

} // namespace

QStringList shippedTranslations() {
    QStringList names;
    // Matched by hand: a name filter would start the regular-expression engine, half a megabyte
    // of the program's start, for English too.
    const QString suffix = QStringLiteral(".qm");
    for (const QString& file : QDir(translationsDir).entryList(QDir::Files)) {
        if (file.startsWith(filePrefix) && file.endsWith(suffix)) {
            names.append(file.mid(filePrefix.size()).chopped(suffix.size()));
        }
    }
    return names;
}

QString chooseTranslation(const QStringList& uiLanguages, const QStringList& shipped) {
    for (const QString& language : uiLanguages) {
        QString name = language;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        while (!name.isEmpty()) {
            if (name.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) {
                return {};
            }
            for (const QString& translation : shipped) {
                if (name.compare(translation, Qt::CaseInsensitive) == 0) {
                    return translation;
                }
            }
            const qsizetype part = name.lastIndexOf(QLatin1Char('_'));
            name.truncate(part < 0 ? 0 : part);
        }
    }
    return {};
}

QString programLanguage() {
    static const QString language =
        chooseTranslation(QLocale().uiLanguages(), shippedTranslations());
    return language;
}

QString translateEarly(const char* context, const char* sourceText) {
    const QString translated = programTranslator().translate(context, sourceText);
    return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

void installTranslations() {
    static bool installed = false;
    if (installed || QCoreApplication::instance() == nullptr) {
        return;
    }
    installed = true;
    // Before any translation is installed the direction is Qt's own start: right to left only
    // where -reverse asks for it.
    const bool reversed = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const QString language = programLanguage();
    if (!language.isEmpty()) {
        auto* qtsOwn = new QTranslator(QCoreApplication::instance());
        if (qtsOwn->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qtsOwn);
        } else {
            delete qtsOwn; // Qt's translations are not installed: its own words stay English
        }
        if (!programTranslator().isEmpty()) {
            QCoreApplication::installTranslator(&programTranslator());
        }
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return; // the command line's answer: no window to lay out
    }
    // The window, its messages, tooltips and menus draw the language's characters in the forms
    // it writes them in.
    // The desktop's font is left to follow the desktop where the language needs no face of its
    // own.
    if (const QFont font = withLanguageFace(QApplication::font(), language);
        font != QApplication::font()) {
        QApplication::setFont(font);
    }
    // Set explicitly, the direction no longer follows the translations installed after this, so
    // the window never mirrors in mid-run.
    const bool rightToLeft =
        QCoreApplication::translate(layoutDirectionContext, layoutDirectionKey.source,
                                    layoutDirectionKey.comment) == QLatin1String("RTL");
    QGuiApplication::setLayoutDirection(rightToLeft != reversed ? Qt::RightToLeft
                                                                : Qt::LeftToRight);
}
