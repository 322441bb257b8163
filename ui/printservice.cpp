#include "printservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QWidget>

#include "print/windowprinter.h"

namespace {

// A job is watched for two minutes at the most; by then a working queue has long printed it.
constexpr int pollMilliseconds = 500;
constexpr int maxPolls = 240;

} // namespace

WindowPrintService::WindowPrintService(QObject* parent) : QObject(parent) {
    poll_.setInterval(pollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &WindowPrintService::pollJobs);
}

WindowPrinter* WindowPrintService::printer(QString& failure) {
    if (printer_ != nullptr) {
        return printer_;
    }
    // The plugin is looked for only beside the program and where it is installed, both found
    // from the program's own location: nothing in the environment can point it elsewhere.
    const QDir programDir(QCoreApplication::applicationDirPath());
    QString lastError;
    for (const QString& dir :
         {programDir.filePath(QStringLiteral(QUINTELL_PRINT_PLUGIN_RELDIR)), programDir.path()}) {
        QPluginLoader loader(QDir(dir).filePath(QStringLiteral("libquintell_print.so")));
        if (QObject* instance = loader.instance()) {
            printer_ = qobject_cast<WindowPrinter*>(instance);
            if (printer_ != nullptr) {
                return printer_;
            }
        }
        lastError = loader.errorString();
    }
    failure = tr("Printing is not available: the program's print module could not be loaded "
                 "(%1). Reinstall Quintell to repair it.")
                  .arg(lastError);
    return nullptr;
}

QString WindowPrintService::print(QWidget& window) {
    QString failure;
    WindowPrinter* windowPrinter = printer(failure);
    if (windowPrinter == nullptr) {
        return failure;
    }
    // The job is named after the window, as a document is after its title.
    const WindowPrinter::Submission job = windowPrinter->printWindow(window, window.windowTitle());
    if (!job.failure.isEmpty()) {
        return job.failure;
    }
    jobs_.append({job.destination, job.jobId, 0});
    poll_.start();
    return {};
}

void WindowPrintService::pollJobs() {
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        QString reason;
        const auto state = printer_->jobState(it->destination, it->id, reason);
        if (state == WindowPrinter::JobState::Failed) {
            emit jobFailed(reason);
        }
        if (state != WindowPrinter::JobState::Pending || ++it->polls >= maxPolls) {
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    if (jobs_.isEmpty()) {
        poll_.stop();
    }
}
