#include "cupswindowprinter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <cups/cups.h>

#include "pagefit.h"

namespace {

QString noPrinterMessage() {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        return QObject::tr("The window could not be printed: no printer is set up, or the print "
                           "service cannot be reached. Set up a printer in the system's printer "
                           "settings, then press Print again.");
    }
    return QObject::tr("The window could not be printed: no default printer is chosen. Choose "
                       "a default printer in the system's printer settings, then press Print "
                       "again.");
}

// Draws the window at the top left of the printable area at its true size, smaller only where
// the page is.
bool drawWindow(QPrinter& printer, QWidget& window) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const double scale = windowScale(window.size(), printer.pageRect(QPrinter::DevicePixel).size(),
                                     printer.resolution());
    painter.scale(scale, scale);
    // Qt's PDF writer would store the style's pixmaps as JPEG, blurring edges next to the text.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    window.render(&painter, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
}

} // namespace

WindowPrinter::Submission CupsWindowPrinter::printWindow(QWidget& window, const QString& title) {
    Submission job;
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        job.failure = noPrinterMessage();
        return job;
    }
    // The printer's own page and margins, then the page drawn to a lossless PDF file.
    QPrinter printer(target, QPrinter::HighResolution);
    const QPageLayout page = printer.pageLayout();
    const int resolution = printer.resolution();
    QTemporaryDir spool;
    if (!spool.isValid()) {
        job.failure = tr("The window could not be printed: no temporary folder could be made "
                         "(%1).")
                          .arg(spool.errorString());
        return job;
    }
    const QString file = spool.filePath(QStringLiteral("quintell.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageLayout(page);
    printer.setResolution(resolution);
    printer.setDocName(title);
    printer.setCreator(title);
    if (!drawWindow(printer, window)) {
        job.failure = tr("The window could not be printed: the page for \"%1\" could not be "
                         "drawn. Check that there is free disk space, then press Print again.")
                          .arg(target.printerName());
        return job;
    }
    // A queue's instance ("name/instance") prints on the queue itself.
    job.destination = target.printerName().section(QLatin1Char('/'), 0, 0);
    job.jobId =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, job.destination.toLocal8Bit().constData(),
                       file.toLocal8Bit().constData(), title.toUtf8().constData(), 0, nullptr);
    if (job.jobId <= 0) {
        job.failure = tr("The printer \"%1\" did not accept the job: %2. Check that the printer "
                         "is switched on and accepting jobs, then press Print again.")
                          .arg(job.destination, QString::fromUtf8(cupsLastErrorString()));
    }
    return job;
}

WindowPrinter::JobState CupsWindowPrinter::jobState(const QString& destination, int jobId,
                                                    QString& reason) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, destination.toLocal8Bit().constData(),
                                   0, CUPS_WHICHJOBS_ALL);
    JobState state = JobState::Pending;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id != jobId) {
            continue;
        }
        switch (jobs[i].state) {
        case IPP_JSTATE_COMPLETED:
            state = JobState::Done;
            break;
        case IPP_JSTATE_ABORTED:
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_STOPPED:
            state = JobState::Failed;
            reason = tr("The printer \"%1\" stopped the job for this window without printing "
                        "it. Check the printer, then press Print again.")
                         .arg(destination);
            break;
        default:
            break;
        }
    }
    cupsFreeJobs(count, jobs);
    return state;
}
