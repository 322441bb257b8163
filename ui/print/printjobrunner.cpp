#include "print/printjobrunner.h"

#include <thread>

#include <QPainter>
#include <QWidget>

#include "print/runonworker.h"
#include "print/servicewords.h"

namespace {

using Clock = std::chrono::steady_clock;
using Outcome = WindowPrinter::Outcome;

// A job is watched until the print service has answered about it for two minutes without its
// having printed, failed or come to wait for a person; by then a working queue has long printed
// it, and the user is told it has not. Time while the service does not answer does not count, but
// no job is watched for more than an hour.
constexpr auto pollInterval = std::chrono::milliseconds(500);
constexpr int maxAnsweredPolls = 240;
constexpr auto longestWatch = std::chrono::hours(1);
// Each question about a job gets this long; one that is not answered is asked again.
constexpr auto pollAnswerTime = std::chrono::seconds(5);
// A job to cancel is asked for until the service answers, for this long at most; and a service
// asked to open a job is waited on for as long, past the Print's own wait, for the job it names.
constexpr auto longestCancel = std::chrono::minutes(10);

// Sleeps for `span`, or less when `stop` turns true.
void sleepUnless(const std::atomic<bool>& stop, std::chrono::milliseconds span) {
    const auto until = Clock::now() + span;
    while (!stop && Clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

// One Print, shared by the window's thread and its workers.
struct PrintJobRunner::Attempt {
    // Set on the window's thread when the answer time runs out; the workers then give up.
    std::atomic<bool> abandoned{false};
    // The window as it stood when Print was pressed: what is typed while the job is handed over
    // never reaches the page.
    WindowPrinter::Snapshot window;
    QString title;

    WindowPrinter::GiveUp giveUp(std::shared_ptr<std::atomic<bool>> closing) const {
        return [this, closing] { return abandoned || *closing; };
    }
};

PrintJobRunner::PrintJobRunner(PrinterSource printer, std::chrono::milliseconds answerTime,
                               QObject* parent)
    : QObject(parent), source_(std::move(printer)), answerTime_(answerTime) {
    answerTimer_.setSingleShot(true);
    answerTimer_.setTimerType(Qt::PreciseTimer); // a coarse one may end the wait early
    connect(&answerTimer_, &QTimer::timeout, this, &PrintJobRunner::answerTimeRanOut);
}

PrintJobRunner::~PrintJobRunner() {
    *closing_ = true;
    if (attempt_ != nullptr) {
        attempt_->abandoned = true;
    }
}

void PrintJobRunner::print(QWidget& window) {
    if (attempt_ != nullptr) {
        emit failed(tr("The window is still being sent to the printer. Press Print again once "
                       "it has gone, if you want another copy."));
        return;
    }
    if (printer_ == nullptr) {
        QString failure;
        printer_ = source_(failure);
        if (printer_ == nullptr) {
            emit failed(failure);
            return;
        }
    }
    WindowPrinter* windowPrinter = printer_;
    auto attempt = std::make_shared<Attempt>();
    attempt->window.size = window.size();
    QPainter recorder(&attempt->window.picture);
    window.render(&recorder, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();
    // The job is named after the window, as a document is after its title.
    attempt->title = window.windowTitle();
    attempt_ = attempt;
    answerTimer_.start(answerTime_);
    runOnWorker<WindowPrinter::Lookup>(
        this,
        [windowPrinter, giveUp = attempt->giveUp(closing_), attempt] {
            return windowPrinter->defaultPage(giveUp);
        },
        [this, attempt](const WindowPrinter::Lookup& found) { pageFound(attempt, found); });
}

void PrintJobRunner::pageFound(const std::shared_ptr<Attempt>& attempt,
                               const WindowPrinter::Lookup& found) {
    if (attempt != attempt_) {
        return; // already reported as not answered in time
    }
    if (found.outcome == Outcome::NoAnswer) {
        // Only the answer time ends the wait; a printer that gave up before it is treated alike.
        answerTimeRanOut();
        return;
    }
    if (found.outcome != Outcome::Done) {
        finish(found.failure);
        return;
    }
    // Drawn here, as the recorded painting may hold pixmaps, which belong to this thread.
    const WindowPrinter::Document document =
        printer_->drawWindow(attempt->window, found.page, attempt->title);
    if (document.pdf.isEmpty()) {
        finish(document.failure);
        return;
    }
    const QString queue = found.page.printer;
    runOnWorker<WindowPrinter::Submission>(
        this,
        [windowPrinter = printer_, giveUp = attempt->giveUp(closing_), closing = closing_, attempt,
         queue, pdf = document.pdf] {
            const auto until = Clock::now() + longestCancel;
            return windowPrinter->submit(queue, pdf, attempt->title, giveUp, [closing, until] {
                return *closing || Clock::now() >= until;
            });
        },
        [this, attempt, queue](const WindowPrinter::Submission& job) {
            submitted(attempt, queue, job);
        });
}

void PrintJobRunner::submitted(const std::shared_ptr<Attempt>& attempt, const QString& printer,
                               const WindowPrinter::Submission& job) {
    // Another attempt, or none, is current only once this one was given up on.
    const bool abandoned = attempt != attempt_;
    if (job.jobId > 0 && (job.outcome != Outcome::Done || abandoned)) {
        // The user is told the window was not printed: the job opened for it must not print,
        // also where the service opened or took it after all, past the wait.
        cancelWhenAnswered(printer, job.jobId);
    }
    if (abandoned) {
        return;
    }
    switch (job.outcome) {
    case Outcome::Done:
        watch(printer, job.jobId);
        finish({});
        emit sent(servicewords::cleaned(printer));
        break;
    case Outcome::NoAnswer:
        answerTimeRanOut();
        break;
    case Outcome::Failed:
    case Outcome::Unreachable:
        finish(job.failure);
        break;
    }
}

void PrintJobRunner::answerTimeRanOut() {
    if (attempt_ != nullptr) {
        attempt_->abandoned = true;
    }
    // In whole seconds, never fewer than were waited.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(answerTime_).count();
    finish(tr("The window was not printed: the print service did not answer in time (within %n "
              "seconds). Check that the print service is running, then press Print again.",
              nullptr, static_cast<int>(seconds)));
}

void PrintJobRunner::finish(const QString& failure) {
    answerTimer_.stop();
    attempt_.reset();
    if (!failure.isEmpty()) {
        emit failed(failure);
    }
}

void PrintJobRunner::watch(const QString& printer, int jobId) {
    using JobState = WindowPrinter::JobState;
    runOnWorker<WindowPrinter::JobCheck>(
        this,
        [windowPrinter = printer_, closing = closing_, printer, jobId] {
            const auto started = Clock::now();
            WindowPrinter::JobCheck check;
            int answered = 0;
            while (!*closing) {
                if (answered == maxAnsweredPolls || Clock::now() - started >= longestWatch) {
                    check.state = JobState::Unknown;
                    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(
                                             pollInterval * maxAnsweredPolls)
                                             .count();
                    check.reason = tr("The job for this window has not printed yet: the printer "
                                      "\"%1\" has not finished it within %n minutes. Check the "
                                      "printer and its queue in the system's printer settings.",
                                      nullptr, static_cast<int>(minutes))
                                       .arg(servicewords::quoted(printer));
                    break;
                }
                sleepUnless(*closing, pollInterval);
                if (*closing) {
                    break;
                }
                const auto pollDeadline = Clock::now() + pollAnswerTime;
                check = windowPrinter->jobState(printer, jobId, [closing, pollDeadline] {
                    return *closing || Clock::now() >= pollDeadline;
                });
                // An answer, whatever it says, counts towards the bound; a service that does not
                // answer, or cannot be reached for a while, is asked again.
                if (check.outcome == Outcome::Done || check.outcome == Outcome::Failed) {
                    ++answered;
                }
                if (check.outcome == Outcome::Done && check.state != JobState::Pending) {
                    break;
                }
            }
            return check;
        },
        [this](const WindowPrinter::JobCheck& check) {
            // Printed, or the program is closing: nothing to say.
            if (check.state != JobState::Done && !check.reason.isEmpty() && !*closing_) {
                emit failed(check.reason);
            }
        });
}

void PrintJobRunner::cancelWhenAnswered(const QString& printer, int jobId) {
    runOnWorker<bool>(
        this,
        [windowPrinter = printer_, closing = closing_, printer, jobId] {
            const auto started = Clock::now();
            while (!*closing && Clock::now() - started < longestCancel) {
                const auto askDeadline = Clock::now() + pollAnswerTime;
                if (windowPrinter->cancelJob(printer, jobId, [closing, askDeadline] {
                        return *closing || Clock::now() >= askDeadline;
                    })) {
                    return true;
                }
                sleepUnless(*closing, pollInterval);
            }
            return false;
        },
        [](bool) {});
}
