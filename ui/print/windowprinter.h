#pragma once

#include <QString>
#include <QtPlugin>

class QWidget;

// What the window needs of the print system. The implementation is a plugin, loaded on the first
// Print, so that start-up never waits for the print system.
class WindowPrinter {
public:
    struct Submission {
        int jobId = 0;       // the print service's job, when it took one
        QString destination; // the printer it went to
        QString failure;     // empty, or what went wrong, in words for the user
    };

    enum class JobState { Pending, Done, Failed };

    virtual ~WindowPrinter() = default;

    // Sends an image of `window` as it stands to the system's default printer as one job named
    // `title`: drawn at the printer's resolution, at its true size at the top left of the
    // printable area, scaled down only where the page is smaller. Never shows a dialog.
    virtual Submission printWindow(QWidget& window, const QString& title) = 0;

    // Where the job stands now; on Failed, `reason` says why in words for the user.
    virtual JobState jobState(const QString& destination, int jobId, QString& reason) = 0;
};

#define WindowPrinter_iid "org.quintell.WindowPrinter/1"
Q_DECLARE_INTERFACE(WindowPrinter, WindowPrinter_iid)
