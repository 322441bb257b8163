#include "print/cups/defaultprintername.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString queueOf(const QString& destination) {
    return destination.section(QLatin1Char('/'), 0, 0).trimmed();
}

// The queue of the "Default name[/instance] [options]" line of an lpoptions file, or empty.
QString defaultIn(const QByteArray& options) {
    for (const QByteArray& bytes : options.split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        const QString keyword = line.section(QLatin1Char(' '), 0, 0);
        if (keyword.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0) {
            return queueOf(line.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty));
        }
    }
    return {};
}

// An lpoptions file as it stands, or empty where there is none.
QByteArray optionsIn(const QString& path) {
    // Only a plain file: opening a named pipe would wait for a writer that never comes.
    if (!QFileInfo(path).isFile()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // An lpoptions file is a few lines; past this, what follows is not one.
    constexpr qint64 longest = 1024 * 1024;
    return file.read(longest);
}

} // namespace

PrinterChoiceSources PrinterChoiceSources::ofThisProcess() {
    PrinterChoiceSources sources;
    sources.lpdest = qEnvironmentVariable("LPDEST");
    sources.printer = qEnvironmentVariable("PRINTER");
    sources.userOptions = optionsIn(QDir::homePath() + QLatin1String("/.cups/lpoptions"));
    sources.systemOptions =
        optionsIn(qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups")) +
                  QLatin1String("/lpoptions"));
    sources.uid = getuid();
    return sources;
}

// The rule is CUPS's own, as its lp command finds the printer to print on when none is named
// (cupsGetNamedDest in cups/dest.c): LPDEST, then PRINTER unless it holds "lp", the placeholder
// of old systems, then the Default line of ~/.cups/lpoptions, which is not read for root, whose
// settings are the system's, then that of the system's lpoptions; where none names a printer,
// the print service's own default applies. It is followed here rather than left to libcups,
// which applies it only inside cupsGetNamedDest (cupsGetDefault2 leaves out the lpoptions
// files): that call then asks the print service about the printer with libcups' own waits,
// which Print cannot bound, looks across the network for a chosen printer that is not a queue
// here, and does not say whether the printer it did not find was one the user chose, which
// Print needs to tell a chosen queue that is gone from no choice at all.
QString defaultPrinterName(const PrinterChoiceSources& sources) {
    if (!sources.lpdest.isEmpty()) {
        return queueOf(sources.lpdest);
    }
    if (!sources.printer.isEmpty() && sources.printer != QLatin1String("lp")) {
        return queueOf(sources.printer);
    }
    if (sources.uid != 0) {
        if (const QString chosen = defaultIn(sources.userOptions); !chosen.isEmpty()) {
            return chosen;
        }
    }
    return defaultIn(sources.systemOptions);
}
