#pragma once

#include <QObject>

#include "windowprinter.h"

// Prints through Qt Print Support: the default printer and its page from Qt's CUPS plugin, the
// page drawn by the window's own painting into a PDF at the printer's resolution, and the job
// handed to CUPS directly, which unlike QPrinter reports whether it took the job.
class CupsWindowPrinter : public QObject, public WindowPrinter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WindowPrinter_iid)
    Q_INTERFACES(WindowPrinter)

public:
    Submission printWindow(QWidget& window, const QString& title) override;
    JobState jobState(const QString& destination, int jobId, QString& reason) override;
};
