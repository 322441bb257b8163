#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QtTest>

#include "print/printjobrunner.h"
#include "print/runonworker.h"
#include "windowdriver.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Outcome = WindowPrinter::Outcome;
using JobState = WindowPrinter::JobState;

// Waits until `giveUp` says so or `longest` has passed; whether it was given up on. Bounded, so
// that a runner that never gives up fails its test instead of hanging it.
bool waitUnlessGivenUp(const WindowPrinter::GiveUp& giveUp, Clock::duration longest) {
    const auto until = Clock::now() + longest;
    while (Clock::now() < until) {
        if (giveUp()) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return giveUp();
}

// A printer that does what the test tells it, when it tells it: each call answers as it is
// scripted, at once or after blocking, and every call is written down.
class FakePrinter : public WindowPrinter {
public:
    std::function<Lookup(const GiveUp&)> lookup = [](const GiveUp&) { return found(); };
    Document document{QByteArray("%PDF-1.4 the window %%EOF"), {}};
    // Given the runner's `giveUp` and `stop`.
    std::function<Submission(const GiveUp&, const GiveUp&)> submission =
        [](const GiveUp&, const GiveUp&) { return taken(7); };
    // The answers about the job, one a question; the last is given again and again.
    QList<JobCheck> checks{jobIs(JobState::Done)};
    // Whether each request to cancel is answered, in turn; the last again and again.
    QList<bool> cancelAnswers{true};

    static Lookup found(const QString& printer = QStringLiteral("quintell-test")) {
        Lookup lookup;
        lookup.outcome = Outcome::Done;
        lookup.page.printer = printer;
        lookup.page.dotsPerInch = 300;
        return lookup;
    }
    static Submission taken(int jobId) {
        Submission job;
        job.outcome = Outcome::Done;
        job.jobId = jobId;
        return job;
    }
    static JobCheck jobIs(JobState state, const QString& reason = {}) {
        JobCheck check;
        check.outcome = Outcome::Done;
        check.state = state;
        check.reason = reason;
        return check;
    }
    static JobCheck noAnswer(Outcome outcome) {
        JobCheck check;
        check.outcome = outcome;
        return check;
    }

    // Every call so far, in order, as "call: what it was given".
    QStringList asked() const {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

    Lookup defaultPage(const GiveUp& giveUp) override {
        note(QStringLiteral("defaultPage"));
        return lookup(giveUp);
    }
    Document drawWindow(const Snapshot& window, const Page& page, const QString& title) override {
        note(QStringLiteral("drawWindow: %1x%2 for %3 as %4")
                 .arg(window.size.width())
                 .arg(window.size.height())
                 .arg(page.printer, title));
        return document;
    }
    Submission submit(const QString& printer, const QByteArray& pdf, const QString& title,
                      const GiveUp& giveUp, const GiveUp& stop) override {
        note(
            QStringLiteral("submit: %1 to %2 as %3").arg(QString::fromLatin1(pdf), printer, title));
        return submission(giveUp, stop);
    }
    JobCheck jobState(const QString& printer, int jobId, const GiveUp&) override {
        note(QStringLiteral("jobState: %1 on %2").arg(jobId).arg(printer));
        const std::lock_guard lock(mutex_);
        return checks.size() > 1 ? checks.takeFirst() : checks.constFirst();
    }
    bool cancelJob(const QString& printer, int jobId, const GiveUp&) override {
        note(QStringLiteral("cancelJob: %1 on %2").arg(jobId).arg(printer));
        const std::lock_guard lock(mutex_);
        return cancelAnswers.size() > 1 ? cancelAnswers.takeFirst() : cancelAnswers.constFirst();
    }

private:
    void note(const QString& call) {
        const std::lock_guard lock(mutex_);
        asked_ << call;
    }

    mutable std::mutex mutex_;
    QStringList asked_;
};

// What the runner said, each with the milliseconds since it was made.
struct Said {
    explicit Said(PrintJobRunner& runner) {
        clock.start();
        QObject::connect(&runner, &PrintJobRunner::failed, [this](const QString& message) {
            messages << message;
            messageAtMs << clock.elapsed();
        });
        QObject::connect(&runner, &PrintJobRunner::sent,
                         [this](const QString& printer) { sentTo << printer; });
    }
    QElapsedTimer clock;
    QStringList messages;
    QList<qint64> messageAtMs;
    QStringList sentTo;
};

// The window as Print finds it; only its size and title reach the printer.
struct Window : QWidget {
    Window() {
        setWindowTitle(QStringLiteral("Quintell"));
        resize(279, 326);
    }
};

QString timeOut(int seconds) {
    return QStringLiteral("The window was not printed: the print service did not answer in time "
                          "(within %1 seconds). Check that the print service is running, then "
                          "press Print again.")
        .arg(seconds);
}

const QStringList handedOver{QStringLiteral("defaultPage"),
                             QStringLiteral("drawWindow: 279x326 for quintell-test as Quintell"),
                             QStringLiteral("submit: %PDF-1.4 the window %%EOF to quintell-test "
                                            "as Quintell")};

QStringList watched(int questions) {
    QStringList calls = handedOver;
    for (int i = 0; i < questions; ++i) {
        calls << QStringLiteral("jobState: 7 on quintell-test");
    }
    return calls;
}

} // namespace

Q_DECLARE_METATYPE(WindowPrinter::Lookup)
Q_DECLARE_METATYPE(WindowPrinter::Document)
Q_DECLARE_METATYPE(WindowPrinter::Submission)
Q_DECLARE_METATYPE(QList<WindowPrinter::JobCheck>)

// The runner between the window and the printer, against a printer that answers, fails or
// blocks on cue: every outcome's message, the wait (15 seconds, or the runner's own) and what
// happens to a job opened or taken after it, in seconds and without a print service.
class PrintJobRunnerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachOutcomeIsOneMessage_data();
    void eachOutcomeIsOneMessage();
    void theWaitIsBounded_data();
    void theProgramsOwnWaitIsFifteenSeconds_data();
    void theProgramsOwnWaitIsFifteenSeconds();
    void theWaitIsBounded();
    void aSecondPrintWhileOneIsSentIsRefused();
    void thePrinterIsLoadedOnTheFirstPrintAndAgainAfterAFailure();
    void goingAwayEndsEveryWorker_data();
    void goingAwayEndsEveryWorker();

private:
    // Made for each test, and gone only once no worker can use it.
    std::unique_ptr<FakePrinter> printer_;
};

void PrintJobRunnerTest::init() {
    printer_ = std::make_unique<FakePrinter>();
}

void PrintJobRunnerTest::cleanup() {
    // Every worker gives up once its runner is gone.
    QTRY_COMPARE_WITH_TIMEOUT(runningWorkers(), 0, 30000);
    printer_.reset();
}

void PrintJobRunnerTest::eachOutcomeIsOneMessage_data() {
    QTest::addColumn<WindowPrinter::Lookup>("lookup");
    QTest::addColumn<WindowPrinter::Document>("document");
    QTest::addColumn<WindowPrinter::Submission>("submission");
    QTest::addColumn<QList<WindowPrinter::JobCheck>>("checks");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("sentTo");
    QTest::addColumn<QStringList>("asked");

    const WindowPrinter::Lookup found = FakePrinter::found();
    const WindowPrinter::Document drawn{QByteArray("%PDF-1.4 the window %%EOF"), {}};
    const WindowPrinter::Submission taken = FakePrinter::taken(7);
    const QStringList printer{QStringLiteral("quintell-test")};
    const QList<WindowPrinter::JobCheck> printed{FakePrinter::jobIs(JobState::Done)};
    const auto failing = [](Outcome outcome, const char* failure) {
        return std::pair(outcome, QString::fromUtf8(failure));
    };
    const auto lookupThat = [](std::pair<Outcome, QString> failure) {
        WindowPrinter::Lookup lookup;
        lookup.outcome = failure.first;
        lookup.failure = failure.second;
        return lookup;
    };
    const auto submissionThat = [](std::pair<Outcome, QString> failure, int jobId = 0) {
        WindowPrinter::Submission job;
        job.outcome = failure.first;
        job.failure = failure.second;
        job.jobId = jobId;
        return job;
    };

    QTest::newRow("printed") << found << drawn << taken
                             << QList{FakePrinter::jobIs(JobState::Pending),
                                      FakePrinter::jobIs(JobState::Done)}
                             << QStringList() << printer << watched(2);
    // The printer's own words reach the user as they are.
    QTest::newRow("no print service")
        << lookupThat(failing(Outcome::Unreachable, "the print service cannot be reached")) << drawn
        << taken << printed << QStringList{"the print service cannot be reached"} << QStringList()
        << QStringList{"defaultPage"};
    QTest::newRow("no default printer")
        << lookupThat(failing(Outcome::Failed, "no default printer is chosen")) << drawn << taken
        << printed << QStringList{"no default printer is chosen"} << QStringList()
        << QStringList{"defaultPage"};
    QTest::newRow("a page that cannot be drawn")
        << found << WindowPrinter::Document{{}, QStringLiteral("the page could not be drawn")}
        << taken << printed << QStringList{"the page could not be drawn"} << QStringList()
        << handedOver.mid(0, 2);
    QTest::newRow("the queue refuses the job")
        << found << drawn << submissionThat(failing(Outcome::Failed, "did not accept the job"))
        << printed << QStringList{"did not accept the job"} << QStringList() << handedOver;
    // The job was opened before its page was refused: it must not wait in the queue for a page.
    QTest::newRow("the queue opens the job, then refuses its page")
        << found << drawn << submissionThat(failing(Outcome::Failed, "did not accept the page"), 7)
        << printed << QStringList{"did not accept the page"} << QStringList()
        << handedOver + QStringList{"cancelJob: 7 on quintell-test"};
    QTest::newRow("the service goes while the job is handed over")
        << found << drawn
        << submissionThat(failing(Outcome::Unreachable, "the print service cannot be reached"))
        << printed << QStringList{"the print service cannot be reached"} << QStringList()
        << handedOver;
    // Once the job is taken, the screen reader hears where it went, and its fate is told later.
    QTest::newRow("the job waits for a person")
        << found << drawn << taken
        << QList{FakePrinter::jobIs(JobState::Waiting, QStringLiteral("it is held"))}
        << QStringList{"it is held"} << printer << watched(1);
    QTest::newRow("the job fails after it was taken")
        << found << drawn << taken
        << QList{FakePrinter::jobIs(JobState::Pending),
                 FakePrinter::jobIs(JobState::Failed, QStringLiteral("stopped the job"))}
        << QStringList{"stopped the job"} << printer << watched(2);
    QTest::newRow("the service stops answering for a while, then the job fails")
        << found << drawn << taken
        << QList{FakePrinter::noAnswer(Outcome::NoAnswer),
                 FakePrinter::noAnswer(Outcome::Unreachable),
                 FakePrinter::noAnswer(Outcome::NoAnswer),
                 FakePrinter::jobIs(JobState::Failed, QStringLiteral("stopped the job"))}
        << QStringList{"stopped the job"} << printer << watched(4);
    QTest::newRow("the service answers with an error, then the job prints")
        << found << drawn << taken
        << QList{FakePrinter::noAnswer(Outcome::Failed), FakePrinter::jobIs(JobState::Done)}
        << QStringList() << printer << watched(2);
    QTest::newRow("the service no longer knows the job")
        << found << drawn << taken
        << QList{FakePrinter::jobIs(JobState::Unknown, QStringLiteral("no longer knows the job"))}
        << QStringList{"no longer knows the job"} << printer << watched(1);
    // The queue's whole name goes to the printer; a message shows as much as fits.
    QTest::newRow("a queue name longer than a message shows")
        << FakePrinter::found(QStringLiteral("quintell-test") + QString(100, u'q')) << drawn
        << taken << printed << QStringList()
        << QStringList{QStringLiteral("quintell-test") + QString(66, u'q') + QChar(0x2026)}
        << QStringList{"defaultPage",
                       "drawWindow: 279x326 for quintell-test" + QString(100, u'q') +
                           " as Quintell",
                       "submit: %PDF-1.4 the window %%EOF to quintell-test" + QString(100, u'q') +
                           " as Quintell",
                       "jobState: 7 on quintell-test" + QString(100, u'q')};
    // What a screen reader is to speak holds none of what could make it speak something else.
    const QString marked = QStringLiteral("\u202equintell\x1b[2J-test\u2067");
    QTest::newRow("a queue name with control and format characters")
        << FakePrinter::found(marked) << drawn << taken << printed << QStringList() << printer
        << QStringList{"defaultPage", "drawWindow: 279x326 for " + marked + " as Quintell",
                       "submit: %PDF-1.4 the window %%EOF to " + marked + " as Quintell",
                       "jobState: 7 on " + marked};
}

void PrintJobRunnerTest::eachOutcomeIsOneMessage() {
    QFETCH(WindowPrinter::Lookup, lookup);
    QFETCH(WindowPrinter::Document, document);
    QFETCH(WindowPrinter::Submission, submission);
    QFETCH(QList<WindowPrinter::JobCheck>, checks);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, sentTo);
    QFETCH(QStringList, asked);
    FakePrinter& printer = *printer_;
    printer.lookup = [lookup](const WindowPrinter::GiveUp&) { return lookup; };
    printer.document = document;
    printer.submission = [submission](const WindowPrinter::GiveUp&, const WindowPrinter::GiveUp&) {
        return submission;
    };
    printer.checks = checks;
    PrintJobRunner runner([&printer](QString&) { return &printer; });
    Said said(runner);
    Window window;
    runner.print(window);
    QVERIFY(runner.isSending());
    // Done once the job is handed over and its watch has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!runner.isSending() && runningWorkers() == 0, 10000);
    QCOMPARE(said.messages, messages);
    QCOMPARE(said.sentTo, sentTo);
    QCOMPARE(printer.asked(), asked);
}

void PrintJobRunnerTest::theWaitIsBounded_data() {
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("waitMs"); // the runner's wait; 0 for the program's own
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QStringList>("asked");
    const QStringList cancelled{handedOver + QStringList{"cancelJob: 7 on quintell-test"}};
    QTest::newRow("the service names the printer just within the wait")
        << "answers near the end of the wait" << 2000 << true << watched(1);
    QTest::newRow("the service never names the printer")
        << "never answers" << 2000 << false << QStringList{"defaultPage"};
    // The user is told the window was not printed, so the job must not print.
    QTest::newRow("the service opens the job after the wait")
        << "opens the job after the wait" << 2000 << false << cancelled;
    QTest::newRow("the service opened the job, then did not answer")
        << "opens the job, then does not answer" << 2000 << false
        << cancelled +
               QStringList{"cancelJob: 7 on quintell-test", "cancelJob: 7 on quintell-test"};
}

// The program's own wait, whole: the one case that waits the real 15 seconds.
void PrintJobRunnerTest::theProgramsOwnWaitIsFifteenSeconds_data() {
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("the service never names the printer")
        << "never answers" << 0 << false << QStringList{"defaultPage"};
}

void PrintJobRunnerTest::theProgramsOwnWaitIsFifteenSeconds() {
    theWaitIsBounded();
}

void PrintJobRunnerTest::theWaitIsBounded() {
    QFETCH(QString, service);
    QFETCH(int, waitMs);
    QFETCH(bool, printed);
    QFETCH(QStringList, asked);
    const std::chrono::milliseconds wait =
        waitMs > 0 ? std::chrono::milliseconds(waitMs) : std::chrono::milliseconds(15000);
    FakePrinter& printer = *printer_;
    // Whether a call was given up on, or told to stop, before the test let it answer.
    auto givenUpEarly = std::make_shared<std::atomic<bool>>(false);
    if (service == QLatin1String("answers near the end of the wait")) {
        printer.lookup = [givenUpEarly, wait](const WindowPrinter::GiveUp& giveUp) {
            *givenUpEarly = waitUnlessGivenUp(giveUp, wait * 8 / 10);
            return FakePrinter::found();
        };
    } else if (service == QLatin1String("never answers")) {
        printer.lookup = [](const WindowPrinter::GiveUp& giveUp) {
            waitUnlessGivenUp(giveUp, 60s);
            WindowPrinter::Lookup none;
            none.outcome = Outcome::NoAnswer;
            return none;
        };
    } else if (service == QLatin1String("opens the job after the wait")) {
        // The service was asked to open the job within the wait and answers past it: the
        // runner waits on, as the job it opened must be cancelled.
        printer.submission = [givenUpEarly](const WindowPrinter::GiveUp& giveUp,
                                            const WindowPrinter::GiveUp& stop) {
            if (!waitUnlessGivenUp(giveUp, 60s)) {
                return FakePrinter::taken(0); // fails the test: the wait never ended
            }
            std::this_thread::sleep_for(500ms);
            *givenUpEarly = stop();
            return FakePrinter::taken(7);
        };
    } else {
        printer.submission = [](const WindowPrinter::GiveUp& giveUp, const WindowPrinter::GiveUp&) {
            waitUnlessGivenUp(giveUp, 60s);
            WindowPrinter::Submission job;
            job.outcome = Outcome::NoAnswer;
            job.jobId = 7;
            return job;
        };
        // Asked again until the service answers.
        printer.cancelAnswers = {false, false, true};
    }
    const auto source = [&printer](QString&) { return &printer; };
    auto runner = waitMs > 0 ? std::make_unique<PrintJobRunner>(source, wait)
                             : std::make_unique<PrintJobRunner>(source);
    Said said(*runner);
    Window window;
    const AnswerWatch watch;
    runner->print(window);
    const int waitedMs = static_cast<int>(wait.count());
    if (printed) {
        QTRY_COMPARE_WITH_TIMEOUT(said.sentTo, QStringList{"quintell-test"}, waitedMs + 5000);
        QVERIFY(!*givenUpEarly);
        // Past the wait, nothing more is said.
        QTest::qWait(waitedMs);
        QCOMPARE(said.messages, QStringList());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!said.messages.isEmpty(), waitedMs + 10000);
        QCOMPARE(said.messages, QStringList{timeOut((waitedMs + 999) / 1000)});
        const qint64 at = said.messageAtMs.constFirst();
        QVERIFY2(at >= waitedMs && at <= waitedMs + 1500, qPrintable(QString::number(at)));
        QCOMPARE(said.sentTo, QStringList());
        QVERIFY(!runner->isSending());
    }
    QTRY_COMPARE_WITH_TIMEOUT(printer.asked(), asked, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(runningWorkers(), 0, 10000);
    QVERIFY(!*givenUpEarly);
    QCOMPARE(said.messages.size(), printed ? 0 : 1);
    QVERIFY2(watch.longestMs() < 100, qPrintable(QString::number(watch.longestMs())));
}

void PrintJobRunnerTest::aSecondPrintWhileOneIsSentIsRefused() {
    FakePrinter& printer = *printer_;
    auto answer = std::make_shared<std::atomic<bool>>(false);
    printer.lookup = [answer](const WindowPrinter::GiveUp& giveUp) {
        waitUnlessGivenUp([&] { return *answer || giveUp(); }, 60s);
        return FakePrinter::found();
    };
    PrintJobRunner runner([&printer](QString&) { return &printer; });
    Said said(runner);
    Window window;
    runner.print(window);
    runner.print(window);
    QCOMPARE(said.messages, QStringList{"The window is still being sent to the printer. Press "
                                        "Print again once it has gone, if you want another copy."});
    QVERIFY(runner.isSending());
    *answer = true;
    // The first goes on as if the second had never been pressed.
    QTRY_COMPARE_WITH_TIMEOUT(said.sentTo, QStringList{"quintell-test"}, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(printer.asked(), watched(1), 5000);
    QCOMPARE(said.messages.size(), 1);
}

void PrintJobRunnerTest::thePrinterIsLoadedOnTheFirstPrintAndAgainAfterAFailure() {
    FakePrinter& printer = *printer_;
    int loads = 0;
    PrintJobRunner runner([&](QString& failure) -> WindowPrinter* {
        ++loads;
        if (loads == 1) {
            failure = QStringLiteral("the print module could not be loaded");
            return nullptr;
        }
        return &printer;
    });
    Said said(runner);
    Window window;
    QCOMPARE(loads, 0); // nothing is loaded before the first Print
    runner.print(window);
    QCOMPARE(said.messages, QStringList{"the print module could not be loaded"});
    QVERIFY(!runner.isSending());
    QCOMPARE(runningWorkers(), 0);
    runner.print(window);
    QTRY_COMPARE_WITH_TIMEOUT(said.sentTo, QStringList{"quintell-test"}, 5000);
    QTRY_VERIFY(!runner.isSending());
    runner.print(window);
    QTRY_COMPARE_WITH_TIMEOUT(said.sentTo.size(), 2, 5000);
    QCOMPARE(loads, 2);
    QCOMPARE(said.messages.size(), 1);
}

void PrintJobRunnerTest::goingAwayEndsEveryWorker_data() {
    QTest::addColumn<bool>("whileWatched");
    QTest::newRow("while the job is handed over") << false;
    QTest::newRow("while the job is watched") << true;
}

void PrintJobRunnerTest::goingAwayEndsEveryWorker() {
    QFETCH(bool, whileWatched);
    FakePrinter& printer = *printer_;
    auto givenUp = std::make_shared<std::atomic<bool>>(false);
    if (whileWatched) {
        printer.checks = {FakePrinter::jobIs(JobState::Pending)};
    } else {
        printer.lookup = [givenUp](const WindowPrinter::GiveUp& giveUp) {
            *givenUp = waitUnlessGivenUp(giveUp, 60s);
            return FakePrinter::found();
        };
    }
    auto runner = std::make_unique<PrintJobRunner>([&printer](QString&) { return &printer; });
    Said said(*runner);
    Window window;
    runner->print(window);
    if (whileWatched) {
        QTRY_VERIFY_WITH_TIMEOUT(printer.asked().size() > handedOver.size() + 1, 5000);
    } else {
        QTest::qWait(200);
    }
    QCOMPARE(runningWorkers(), 1);
    runner.reset();
    QTRY_COMPARE_WITH_TIMEOUT(runningWorkers(), 0, 2000);
    QCOMPARE(*givenUp, !whileWatched);
    QTest::qWait(100); // any result still on its way
    QCOMPARE(said.messages, QStringList());
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrintJobRunnerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "printjobrunner_test.moc"
