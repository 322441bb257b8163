#pragma once

#include <QObject>

#include "print/windowprinter.h"

// Prints through CUPS: the default printer and its page asked of the print service over IPP, the
// page drawn from the window's own painting into a PDF at the printer's resolution, and the job
// handed over in two steps, so that a job opened by a call that then gave up can be cancelled.
class CupsWindowPrinter : public QObject, public WindowPrinter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WindowPrinter_iid)
    Q_INTERFACES(WindowPrinter)

public:
    Lookup defaultPage(const GiveUp& giveUp) override;
    Document drawWindow(const Snapshot& window, const Page& page, const QString& title) override;
    Submission submit(const QString& printer, const QByteArray& document, const QString& title,
                      const GiveUp& giveUp, const GiveUp& stop) override;
    JobCheck jobState(const QString& printer, int jobId, const GiveUp& giveUp) override;
    bool cancelJob(const QString& printer, int jobId, const GiveUp& giveUp) override;
};
