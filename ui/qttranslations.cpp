#include "qttranslations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void ensureQtTranslations() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator; // English, or no translation installed: Qt's own texts stand
    }
}

void settleLayoutDirection() {
    // Set explicitly, the direction no longer follows the translations installed.
    QGuiApplication::setLayoutDirection(QGuiApplication::layoutDirection());
}
