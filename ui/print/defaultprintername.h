#pragma once

#include <QString>

// The printer the user chose as their default, without asking the print service: LPDEST, then
// PRINTER (but its historic placeholder "lp"), then the user's and the system's lpoptions
// files. Only the queue's name: an instance after a slash prints on its queue. Empty when the
// user chose none, so that the print service's own default applies.
QString defaultPrinterName();
