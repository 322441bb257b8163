#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

// Everything the user's choice of default printer is made of, as the program finds it.
struct PrinterChoiceSources {
    QString lpdest;           // the environment's LPDEST
    QString printer;          // the environment's PRINTER
    QByteArray userOptions;   // ~/.cups/lpoptions, or empty where there is none
    QByteArray systemOptions; // lpoptions in CUPS's configuration folder, or empty
    uid_t uid = 0;            // who runs the program

    // This process's: its environment, its user's files and the system's.
    static PrinterChoiceSources ofThisProcess();
};

// The printer the user chose as their default, without asking the print service: LPDEST, then
// PRINTER (but its historic placeholder "lp"), then the user's lpoptions file (not root's), then
// the system's. Only the queue's name: an instance after a slash prints on its queue. Empty when
// the user chose none, so that the print service's own default applies.
QString defaultPrinterName(const PrinterChoiceSources& sources);
