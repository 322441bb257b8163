#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QTimer>

#include "print/windowprinter.h"

class QWidget;

// Runs each Print of the window from the press to the job's end, without ever making the window's
// thread wait for the print service: the printer is looked up and the job handed over on worker
// threads, within one bounded wait, and each accepted job is watched on a worker of its own until
// the print service has done with it, so a job that fails after it was accepted is still
// reported. Every outcome becomes one message, or none when the job printed.
class PrintJobRunner : public QObject {
    Q_OBJECT

public:
    // Gives the printer that does the work, or nullptr with `failure` saying why in words for the
    // user. Asked on the first Print, and again on the next one where it gave none.
    using PrinterSource = std::function<WindowPrinter*(QString& failure)>;

    // The longest a Print waits, in all, for the print service to name the printer and take the
    // job before it says that the service did not answer.
    static constexpr std::chrono::milliseconds defaultAnswerTime{15000};

    explicit PrintJobRunner(PrinterSource printer, QObject* parent = nullptr)
        : PrintJobRunner(std::move(printer), defaultAnswerTime, parent) {}
    // With `answerTime` as the longest wait instead; the message rounds it up to whole seconds.
    PrintJobRunner(PrinterSource printer, std::chrono::milliseconds answerTime,
                   QObject* parent = nullptr);
    // Tells every worker to give up; waits for none of them.
    ~PrintJobRunner() override;

    // Starts printing `window` as it stands now. The outcome comes later: failed() when the window
    // was not printed or its job failed, nothing when the job printed. A Print while an earlier
    // one is still being handed over is refused through failed().
    void print(QWidget& window);

    // Whether a Print is being handed over to the print service now.
    bool isSending() const { return attempt_ != nullptr; }

signals:
    void failed(const QString& message);
    // The print service has taken the job for `printer`: its name as a screen reader is to speak
    // it, cleaned of what the service may have put in it and shortened.
    void sent(const QString& printer);

private:
    struct Attempt;

    void pageFound(const std::shared_ptr<Attempt>& attempt, const WindowPrinter::Lookup& found);
    void submitted(const std::shared_ptr<Attempt>& attempt, const QString& printer,
                   const WindowPrinter::Submission& job);
    void answerTimeRanOut();
    void finish(const QString& failure);
    void watch(const QString& printer, int jobId);
    void cancelWhenAnswered(const QString& printer, int jobId);

    PrinterSource source_;
    std::chrono::milliseconds answerTime_;
    WindowPrinter* printer_ = nullptr;
    std::shared_ptr<Attempt> attempt_; // the Print being handed over, if any
    // The one bound on a Print's wait: when it runs out the Print is abandoned, which its workers
    // see and give up on.
    QTimer answerTimer_;
    // Set when the runner goes: every worker then gives up.
    std::shared_ptr<std::atomic<bool>> closing_ = std::make_shared<std::atomic<bool>>(false);
};
