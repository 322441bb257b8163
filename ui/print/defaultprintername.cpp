#include "defaultprintername.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString queueOf(const QString& destination) {
    return destination.section(QLatin1Char('/'), 0, 0).trimmed();
}

// The "Default name[/instance] [options]" line of an lpoptions file.
QString defaultIn(const QString& path) {
    // Only a plain file: opening a named pipe would wait for a writer that never comes.
    if (!QFileInfo(path).isFile()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    // An lpoptions file is a few lines; anything longer is not one.
    constexpr qint64 longestLine = 64 * 1024;
    for (int lines = 0; lines < 10'000 && !file.atEnd(); ++lines) {
        const QString line = QString::fromUtf8(file.readLine(longestLine)).trimmed();
        const QString keyword = line.section(QLatin1Char(' '), 0, 0);
        if (keyword.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0) {
            return queueOf(line.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty));
        }
    }
    return {};
}

} // namespace

QString defaultPrinterName() {
    if (const QString lpdest = qEnvironmentVariable("LPDEST"); !lpdest.isEmpty()) {
        return queueOf(lpdest);
    }
    if (const QString printer = qEnvironmentVariable("PRINTER");
        !printer.isEmpty() && printer != QLatin1String("lp")) {
        return queueOf(printer);
    }
    // The print system reads no user's file for root, whose settings are the system's.
    if (getuid() != 0) {
        if (const QString chosen = defaultIn(QDir::homePath() + QLatin1String("/.cups/lpoptions"));
            !chosen.isEmpty()) {
            return chosen;
        }
    }
    const QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
    return defaultIn(serverRoot + QLatin1String("/lpoptions"));
}
