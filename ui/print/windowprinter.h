#pragma once

#include <functional>

#include <QByteArray>
#include <QPageLayout>
#include <QPicture>
#include <QSize>
#include <QString>
#include <QtPlugin>

// What the window needs of the print system. The implementation is a plugin, loaded on the first
// Print, so that start-up never waits for the print system.
//
// The calls that talk to the print service block, so they are made on a worker thread; each
// gives up as soon as `giveUp` says so, and reports that as NoAnswer. None of them touches the
// window: what is printed is the window as it was drawn when Print was pressed.
class WindowPrinter {
public:
    // Asked while a call waits for the print service: true ends the wait.
    using GiveUp = std::function<bool()>;

    // How the exchange with the print service ended.
    enum class Outcome {
        Done,        // the service answered, and the call did what was asked
        Failed,      // the service answered no, or the work could not be done: see `failure`
        NoAnswer,    // the service was reached but did not answer before the call gave up
        Unreachable, // no connection to the print service could be made
    };

    // The window as it stood when Print was pressed: its painting, recorded, and its size in
    // device-independent pixels.
    struct Snapshot {
        QPicture picture;
        QSize size;
    };

    // The default printer and the page it prints on.
    struct Page {
        QString printer;     // the queue
        QPageLayout layout;  // its default paper and printable area
        int dotsPerInch = 0; // its default resolution
    };
    struct Lookup {
        Outcome outcome = Outcome::Failed;
        Page page;
        QString failure; // for Failed and Unreachable: what went wrong, in words for the user
    };
    struct Document {
        QByteArray pdf;  // the whole document, or empty
        QString failure; // when it is empty: why, in words for the user
    };
    struct Submission {
        Outcome outcome = Outcome::Failed;
        int jobId = 0;   // the job the print service opened, whatever the outcome; else 0
        QString failure; // for Failed and Unreachable: what went wrong, in words for the user
    };

    enum class JobState {
        Pending, // on its way
        Waiting, // waits for a person: a held job, a stopped printer; it may print later
        Done,    // printed
        Failed,  // will not print
        Unknown,
    };
    struct JobCheck {
        Outcome outcome = Outcome::Failed;
        JobState state = JobState::Unknown;
        QString reason; // on Waiting and Failed: why, in words for the user
    };

    virtual ~WindowPrinter() = default;

    // The system's default printer (the user's own choice first, then the print service's) with
    // its default paper, printable area and resolution. Any thread.
    virtual Lookup defaultPage(const GiveUp& giveUp) = 0;

    // Draws `window` into a PDF held in memory for `page`: at the printer's resolution, at its
    // true size at the top left of the printable area, scaled down only where the page is
    // smaller. The document never lives in a file, so nothing about the employee is left on
    // disk, whatever way the program ends. Any thread; never talks to the print service.
    virtual Document drawWindow(const Snapshot& window, const Page& page, const QString& title) = 0;

    // Sends the PDF `document` to `printer` as one job named `title`. Any thread. Once the
    // service has been asked to open the job, the wait for its answer ends only when `stop` says
    // so, not `giveUp`: a job the service opens late is named in `jobId` all the same, and the
    // document is then not sent. The caller cancels that job where the outcome is not Done, or
    // where it no longer wants the job.
    virtual Submission submit(const QString& printer, const QByteArray& document,
                              const QString& title, const GiveUp& giveUp, const GiveUp& stop) = 0;

    // Where job `jobId` on `printer` stands now. Any thread.
    virtual JobCheck jobState(const QString& printer, int jobId, const GiveUp& giveUp) = 0;

    // Asks the print service to cancel the job; true when it answered. Any thread.
    virtual bool cancelJob(const QString& printer, int jobId, const GiveUp& giveUp) = 0;
};

#define WindowPrinter_iid "org.quintell.WindowPrinter/4"
Q_DECLARE_INTERFACE(WindowPrinter, WindowPrinter_iid)
