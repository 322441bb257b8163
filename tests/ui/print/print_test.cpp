#include <algorithm>
#include <cmath>
#include <functional>

#include <malloc.h>
#include <signal.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cups/cups.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUINTELL_TEST_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUINTELL_TEST_ADDRESS_SANITIZER
#endif
#endif
#ifdef QUINTELL_TEST_ADDRESS_SANITIZER
// AddressSanitizer's count of the bytes allocated and not freed, in its runtime with GCC and
// clang alike (GCC ships no header that declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "app/seatlesswayland.h"
#include "print/printjobrunner.h"
#include "print/printmodule.h"
#include "print/runonworker.h"
#include "windowdriver.h"

namespace {

// The smallest rectangle holding every pixel that is not paper white.
QRect inkBounds(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    int left = gray.width();
    int top = gray.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (line[x] < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// How many jobs the scheduler holds that have not ended.
int unfinishedJobs() {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    return count;
}

// The title of the newest job the scheduler has finished.
QString lastJobTitle() {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_COMPLETED);
    QString title;
    int newest = 0;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id > newest) {
            newest = jobs[i].id;
            title = QString::fromUtf8(jobs[i].title);
        }
    }
    cupsFreeJobs(count, jobs);
    return title;
}

// Stops the test's scheduler (SIGSTOP), as an overloaded or wedged print service that takes
// connections and never answers, and lets it go on again (SIGCONT) when asked or at the end.
class HungPrintService {
public:
    HungPrintService() : pid_(qEnvironmentVariableIntValue("QUINTELL_TEST_CUPSD_PID")) {
        stopped_ = pid_ > 0 && kill(pid_, SIGSTOP) == 0;
    }
    ~HungPrintService() { resume(); }
    HungPrintService(const HungPrintService&) = delete;
    HungPrintService& operator=(const HungPrintService&) = delete;

    bool stopped() const { return stopped_; }
    void resume() {
        if (stopped_) {
            kill(pid_, SIGCONT);
            stopped_ = false;
        }
    }

private:
    pid_t pid_;
    bool stopped_ = false;
};

// Answers the window's message boxes only when told to, keeping every text in order and the most
// that were open at once.
class HeldMessageBoxes {
public:
    HeldMessageBoxes() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            int open = 0;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    ++open;
                    if (!seen_.contains(box)) {
                        seen_.append(box);
                        texts << box->text();
                    }
                }
            }
            mostAtOnce = std::max(mostAtOnce, open);
            if (answering) {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->accept();
                }
            }
        });
        poll_.start(20);
    }

    bool answering = false;
    QStringList texts;
    int mostAtOnce = 0;

private:
    QTimer poll_;
    QList<QPointer<QMessageBox>> seen_;
};

bool scheduled() {
    return !qEnvironmentVariable("QUINTELL_TEST_JOB").isEmpty();
}

// A full stop after another, at the end of a sentence, where quoted words end with one.
QRegularExpression doubledFullStop() {
    return QRegularExpression(QStringLiteral("\\.[\"\u2069]*\\.(\\s|$)"));
}

bool scriptedAs(const char* scenario) {
    return qEnvironmentVariable("QUINTELL_TEST_SCRIPTED") == QLatin1String(scenario);
}

// Every request scripted_ipp.py was sent so far, one a line: "POST /path Operation job-id".
QStringList scriptedRequests() {
    QFile log(qEnvironmentVariable("QUINTELL_TEST_SCRIPTED_LOG"));
    if (!log.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no log of the scripted service's requests)")};
    }
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The bytes the program holds allocated now, as its allocator counts them: what it keeps, not
// what the allocator has taken from the system. Under AddressSanitizer its own count, which
// leaves out the freed memory it holds back and its bookkeeping.
qint64 heldBytes() {
#ifdef QUINTELL_TEST_ADDRESS_SANITIZER
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
#endif
}

// The queue's device writes each job into the file with_cups.sh made for it; empty, it holds none.
void forgetPrintedJob(const QString& job) {
    QFile file(job);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
}

} // namespace

// Print through the real print service: run under with_cups.sh, which starts a private CUPS
// scheduler whose default queue writes each job to QUINTELL_TEST_JOB; or with CUPS_SERVER naming
// a scheduler that is not running.
class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void printsTheWindowAsItStands();
    void editsWhileTheJobIsHandedOverNeverReachThePage();
    void thePageShowsWhatTheBoxesHoldLegibly();
    void noPrintServiceIsReported();
    void aQueueRefusingTheJobIsReported();
    void aJobFailingAfterItWasTakenIsReported();
    void noDefaultPrinterIsReported();
    void noPrinterSetUpIsReported();
    void theUsersChoiceOfPrinterComesFirst_data();
    void theUsersChoiceOfPrinterComesFirst();
    void aPrinterThatCannotBeReachedIsReported();
    void aJobWhosePageIsRefusedIsCancelled();
    void printWhileThePrintServiceHangs_data();
    void printWhileThePrintServiceHangs();
    void aSecondPrintWhileOneIsSentIsRefused();
    void watchingAJobOutlastsAHang();
    void aStoppedPrinterIsReported();
    void aDisabledQueueIsReported();
    void aHeldJobIsReported();
    void aJobCancelledBySomeoneIsReported();
    void aQueueThatNeedsAPasswordIsReported();
    void aSchedulerEndingMidAnswerIsReported();
    void anAnswerWithoutEndIsRefused();
    void printerSettingsThatAreNoFileArePassedOver();
    void aServiceThatWantsEncryptionIsReported();
    void aJobOpenedAfterTheWaitIsCancelled();
    void anUnreadableJobStateIsReportedAtOnce();
    void aLookupThatNeedsASignInIsReported();
    void anAnswerThatCannotBeReadIsReported();
    void theServicesWordsLeaveTheMessageAsItIs();
    void aPrinterNameThatIsNoQueueNameIsRefused();

private:
    // What a text reader makes of the page image `page`: the page read back as a person would.
    static QString readText(const QString& page) {
        QProcess ocr;
        ocr.setProcessEnvironment(textReaderEnvironment());
        ocr.start(QStringLiteral("tesseract"), {page, "-", "--psm", "4"});
        if (!ocr.waitForFinished(60000) || ocr.exitCode() != 0) {
            return QStringLiteral("(tesseract failed: %1)").arg(ocr.errorString());
        }
        return QString::fromUtf8(ocr.readAllStandardOutput());
    }

    // Waits for the queue's device to hold a whole job and renders its first page to `page`.
    static bool printedPage(const QString& job, const QString& page) {
        QFile file(job);
        QByteArray pdf;
        QElapsedTimer clock;
        clock.start();
        while (!(file.open(QIODevice::ReadOnly) &&
                 (pdf = file.readAll(), file.close(), pdf.trimmed().endsWith("%%EOF")))) {
            if (clock.elapsed() > 40000) {
                return false;
            }
            QTest::qWait(100);
        }
        QProcess gs;
        gs.start(QStringLiteral("gs"), {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pnggray",
                                        "-r300", "-sOutputFile=" + page, job});
        return gs.waitForFinished(60000) && gs.exitCode() == 0;
    }

    void fillIn() {
        ui.type("txtName", QStringLiteral("Wilhelmina"));
        ui.type("txtHours", QStringLiteral("37"));
        ui.type("txtSales", QStringLiteral("12345.67"));
        ui.key(Qt::Key_Return);
        QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$57.10"));
    }

    // Print on a filled-in window is taken, and a message saying `words` follows once the job's
    // fate is known; the window stays as it was. Runs `whilePrinting` once the job is queued.
    void expectJobMessage(const QString& words, const std::function<void()>& whilePrinting = {}) {
        fillIn();
        const QStringList before = ui.state();
        HeldMessageBoxes boxes;
        boxes.answering = true;
        ui.pressPrint();
        if (whilePrinting) {
            QTRY_COMPARE_WITH_TIMEOUT(unfinishedJobs(), 1, 20000);
            whilePrinting();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 40000);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.constFirst().contains(words), qPrintable(boxes.texts.constFirst()));
        QVERIFY2(!boxes.texts.constFirst().contains(doubledFullStop()),
                 qPrintable(boxes.texts.constFirst()));
        QCOMPARE(ui.state(), before);
    }

    // Print on a filled-in window fails with a message box saying `words`, and the window stays
    // as it was. Gives the message, whole, through `message`.
    void expectPrintFailure(const QString& words, QString* message = nullptr) {
        fillIn();
        const QStringList before = ui.state();
        const MessageBoxAnswerer answers;
        ui.pressPrint();
        QTRY_COMPARE(answers.title, QStringLiteral("Quintell"));
        QVERIFY2(answers.text.contains(words), qPrintable(answers.text));
        // The service's own sentences are quoted without doubling the full stop after them.
        QVERIFY2(!answers.text.contains(doubledFullStop()), qPrintable(answers.text));
        QCOMPARE(ui.state(), before);
        QVERIFY(ui.window()->isVisible());
        if (message != nullptr) {
            *message = answers.text;
        }
    }

    WindowDriver ui;
};

void PrintTest::init() {
    const QString failure = ui.open();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void PrintTest::cleanup() {
    ui.close();
    // The workers give up once the window's print job runner is gone; none may outlive the test.
    QTRY_COMPARE(runningWorkers(), 0);
}

void PrintTest::printsTheWindowAsItStands() {
    const QString job = qEnvironmentVariable("QUINTELL_TEST_JOB");
    if (job.isEmpty()) {
        QSKIP("runs under with_cups.sh only");
    }
    fillIn();
    // The page is read back with a text reader, which takes a text box's caret, in whichever
    // phase of its blink, for part of the figure beside it: the focus goes on to a button first.
    ui.key(Qt::Key_Tab);
    QVERIFY(qobject_cast<QPushButton*>(ui.focused()));
    // Nothing about the employee is written to disk on the way: the temporary folder stays empty.
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const auto restore = qScopeGuard([] { qunsetenv("TMPDIR"); });
    const QStringList before = ui.state();
    const MessageBoxAnswerer answers;
    ui.pressPrint();

    // The scheduler writes the whole job to the queue's file when it has printed it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile(job).size() > 0, 30000);
    QFile file(job);
    QByteArray pdf;
    QTRY_VERIFY_WITH_TIMEOUT(file.open(QIODevice::ReadOnly) && (pdf = file.readAll(), file.close(),
                                                                pdf.trimmed().endsWith("%%EOF")),
                             10000);
    qInfo("the job is %lld bytes", static_cast<long long>(pdf.size()));
    // Once the job was taken, a screen reader hears where it went.
    const auto* announcer = ui.window()->findChild<QWidget*>(QStringLiteral("announcer"));
    QVERIFY(announcer != nullptr);
    QTRY_COMPARE(announcer->accessibleName(), QStringLiteral("Sent to printer quintell-test"));
    // The scheduler marks the job completed a moment after its backend has written the file.
    QTRY_COMPARE_WITH_TIMEOUT(lastJobTitle(), QStringLiteral("Quintell"), 10000);
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY2(!pdf.contains("/DCTDecode"), "the job holds JPEG-compressed images");
    QTest::qWait(3500); // past the job watcher's first checks
    QVERIFY2(answers.text.isEmpty(), qPrintable(answers.text));
    QCOMPARE(ui.state(), before);
    QCOMPARE(
        QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());

    // What the page shows, read back as a person would read it.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString page = scratch.filePath(QStringLiteral("page.png"));
    QProcess gs;
    gs.start(QStringLiteral("gs"), {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pnggray",
                                    "-r300", "-sOutputFile=" + page, job});
    QVERIFY(gs.waitForFinished(60000));
    QCOMPARE(gs.exitCode(), 0);
    const QString keep = qEnvironmentVariable("QUINTELL_KEEP_PAGE");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(page, keep);
    }
    // The window sits at the top left of the printable area (a quarter inch in, on the test
    // printer) at its true size: its pixels at 96 dots per inch (279 x 326 where its texts fit
    // the control table), here at 300.
    const QImage sheet(page);
    QVERIFY(!sheet.isNull());
    const QRect ink = inkBounds(sheet);
    const auto near = [](double got, double want) { return std::abs(got - want) <= 4.0; };
    QVERIFY2(near(ink.left(), 75) && near(ink.top(), 75), qPrintable(QString::number(ink.x())));
    const QSize window = ui.window()->size();
    QVERIFY2(near(ink.width(), window.width() / 96.0 * 300) &&
                 near(ink.height(), window.height() / 96.0 * 300),
             qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));

    const QString text = readText(page);
    for (const char* expected :
         {"Data Entry", "Wilhelmina", "37", "12345.67", "$57.10", "Bonus Earned", "Calculate"}) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)),
                 qPrintable(QStringLiteral("%1 not on the page: %2").arg(expected, text)));
    }
}

void PrintTest::editsWhileTheJobIsHandedOverNeverReachThePage() {
    const QString job = qEnvironmentVariable("QUINTELL_TEST_JOB");
    if (job.isEmpty()) {
        QSKIP("runs under with_cups.sh only");
    }
    forgetPrintedJob(job);
    fillIn();
    ui.key(Qt::Key_Tab); // no caret in a box: see printsTheWindowAsItStands
    const MessageBoxAnswerer answers;
    {
        // The print service takes its time to name the printer; meanwhile the clerk goes on to
        // the next employee without calculating.
        HungPrintService slow;
        QVERIFY(slow.stopped());
        ui.pressPrint();
        // The access key presses the button a moment later, as a click's animation ends.
        QTRY_VERIFY(ui.window()->findChild<PrintJobRunner*>() != nullptr &&
                    ui.window()->findChild<PrintJobRunner*>()->isSending());
        ui.key(Qt::Key_Escape);
        ui.type("txtName", QStringLiteral("Bob Other"));
        ui.type("txtHours", QStringLiteral("160"));
        QCOMPARE(ui.box("txtName")->text(), QStringLiteral("Bob Other"));
    }
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString page = scratch.filePath(QStringLiteral("page.png"));
    QVERIFY2(printedPage(job, page), "no whole job reached the queue's device");
    QVERIFY2(answers.text.isEmpty(), qPrintable(answers.text));
    const QString text = readText(page);
    for (const char* expected : {"Wilhelmina", "37", "12345.67", "$57.10"}) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)),
                 qPrintable(QStringLiteral("%1 not on the page: %2").arg(expected, text)));
    }
    for (const char* unexpected : {"Bob", "Other", "160"}) {
        QVERIFY2(
            !text.contains(QString::fromUtf8(unexpected)),
            qPrintable(
                QStringLiteral("%1, typed after Print, is on the page: %2").arg(unexpected, text)));
    }
}

void PrintTest::thePageShowsWhatTheBoxesHoldLegibly() {
    const QString job = qEnvironmentVariable("QUINTELL_TEST_JOB");
    if (job.isEmpty()) {
        QSKIP("runs under with_cups.sh only");
    }
    forgetPrintedJob(job);
    // A dark desktop, a name longer than its box, and the focus left in a figure box, where the
    // caret blinks: none of it may change what the page says. The dark desktop is the platform
    // theme's where the run names one (QUINTELL_EXPECT_DARK_DESKTOP: "palette" where the desktop's
    // colours are dark, "style" where the style's own standard palette is dark too); otherwise a
    // dark palette set on the style, as a user sets one with -style fusion and a palette.
    const QPalette desktop = QApplication::palette();
    const auto isDark = [](const QPalette& palette) {
        return palette.color(QPalette::Window).lightness() < 128 &&
               palette.color(QPalette::WindowText).lightness() > 128;
    };
    const QString darkDesktop = qEnvironmentVariable("QUINTELL_EXPECT_DARK_DESKTOP");
    if (darkDesktop.isEmpty()) {
        QPalette dark = desktop;
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            dark.setColor(role, QColor(0x20, 0x20, 0x20));
        }
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            dark.setColor(role, QColor(0xee, 0xee, 0xee));
        }
        QApplication::setPalette(dark);
    } else {
        QVERIFY2(isDark(desktop), "the platform theme's dark colours are not in effect");
        if (darkDesktop == QLatin1String("style")) {
            QVERIFY2(isDark(QApplication::style()->standardPalette()),
                     "the style's standard palette is not dark");
        }
    }
    const auto restore = qScopeGuard([desktop] { QApplication::setPalette(desktop); });
    ui.type("txtName", QStringLiteral("Maximiliana Oberhausen"));
    ui.type("txtHours", QStringLiteral("37"));
    ui.type("txtSales", QStringLiteral("12345.67"));
    ui.key(Qt::Key_Return);
    QCOMPARE(ui.focused(), ui.box("txtSales"));
    const MessageBoxAnswerer answers;
    ui.pressPrint();
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString page = scratch.filePath(QStringLiteral("page.png"));
    QVERIFY2(printedPage(job, page), "no whole job reached the queue's device");
    const QString keep = qEnvironmentVariable("QUINTELL_KEEP_PAGE");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(page, keep);
    }
    QVERIFY2(answers.text.isEmpty(), qPrintable(answers.text));

    // Light, as paper is: the window's part of the page is mostly white.
    const QImage sheet = QImage(page).convertToFormat(QImage::Format_Grayscale8);
    const QRect window = inkBounds(sheet);
    qint64 sum = 0;
    for (int y = window.top(); y <= window.bottom(); ++y) {
        const uchar* line = sheet.constScanLine(y);
        for (int x = window.left(); x <= window.right(); ++x) {
            sum += line[x];
        }
    }
    const double mean = double(sum) / (double(window.width()) * window.height());
    QVERIFY2(mean > 200, qPrintable(QStringLiteral("the window prints dark: %1").arg(mean)));

    // Each figure whole, with no caret beside it; the name from its start, marked where it goes
    // on, never the part of it a scrolled box shows.
    const QString text = readText(page);
    for (const char* expected : {"37", "12345.67", "$57.10"}) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)),
                 qPrintable(QStringLiteral("%1 not on the page: %2").arg(expected, text)));
    }
    // The name's start beside its caption; the reader may take the box's edge for a stroke.
    QVERIFY2(
        text.contains(QRegularExpression(QStringLiteral("Employee Name[^A-Za-z0-9]*Maximiliana"))),
        qPrintable(QStringLiteral("the name's start is not beside its caption: %1").arg(text)));
    QVERIFY2(!text.contains(QStringLiteral("Oberhausen")),
             qPrintable(QStringLiteral("the whole name does not fit its box: %1").arg(text)));
}

void PrintTest::noPrintServiceIsReported() {
    if (!qEnvironmentVariable("QUINTELL_TEST_JOB").isEmpty()) {
        QSKIP("runs without a scheduler only");
    }
    expectPrintFailure(
        QStringLiteral("the print service at \u2068/nonexistent/quintell-no-scheduler.sock\u2069 "
                       "cannot be reached"));
}

void PrintTest::aQueueRefusingTheJobIsReported() {
    if (qEnvironmentVariable("QUINTELL_TEST_JOB").isEmpty()) {
        QSKIP("runs under with_cups.sh only");
    }
    QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {QStringLiteral("quintell-test")}), 0);
    expectPrintFailure(QStringLiteral("did not accept the job"));
    QCOMPARE(QFile(qEnvironmentVariable("QUINTELL_TEST_JOB")).size(), 0);
}

void PrintTest::aJobFailingAfterItWasTakenIsReported() {
    if (qEnvironmentVariable("QUINTELL_TEST_JOB").isEmpty()) {
        QSKIP("runs under with_cups.sh --failing-queue only");
    }
    fillIn();
    const QStringList before = ui.state();
    const MessageBoxAnswerer answers;
    ui.pressPrint();
    // The queue took the job, so Print says nothing at first; the job watcher reports the abort.
    QTRY_COMPARE_WITH_TIMEOUT(answers.title, QStringLiteral("Quintell"), 30000);
    QVERIFY2(answers.text.contains(QStringLiteral("stopped the job")), qPrintable(answers.text));
    QCOMPARE(ui.state(), before);
    QVERIFY(ui.window()->isVisible());
}

void PrintTest::noDefaultPrinterIsReported() {
    if (qEnvironmentVariable("QUINTELL_TEST_JOB").isEmpty()) {
        QSKIP("runs under with_cups.sh --no-default only");
    }
    expectPrintFailure(QStringLiteral("no default printer is chosen"));
}

void PrintTest::noPrinterSetUpIsReported() {
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh --no-queue only");
    }
    expectPrintFailure(QStringLiteral("no printer is set up"));
}

void PrintTest::theUsersChoiceOfPrinterComesFirst_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("message"); // or none, when the window prints
    QTest::newRow("LPDEST") << QByteArray("LPDEST") << QByteArray("quintell-test") << QString();
    QTest::newRow("PRINTER") << QByteArray("PRINTER") << QByteArray("quintell-test") << QString();
    QTest::newRow("an instance prints on its queue")
        << QByteArray("LPDEST") << QByteArray("quintell-test/draft") << QString();
    QTest::newRow("PRINTER's placeholder lp is no choice")
        << QByteArray("PRINTER") << QByteArray("lp")
        << QStringLiteral("no default printer is chosen");
    QTest::newRow("a queue that is not there")
        << QByteArray("LPDEST") << QByteArray("gone")
        << QStringLiteral("the default printer \"\u2068gone\u2069\" is not set up");
    // Named in the message only as far as a message box can show it.
    QTest::newRow("a queue name of 5,000 characters")
        << QByteArray("LPDEST") << QByteArray(5000, 'q')
        << QStringLiteral("the default printer \"\u2068%1\u2026\u2069\" is not set up")
               .arg(QString(79, u'q'));
}

void PrintTest::theUsersChoiceOfPrinterComesFirst() {
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(QString, message);
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh --no-default only");
    }
    // The queue is set up, but the print service has no default: only the user's choice counts.
    const QString job = qEnvironmentVariable("QUINTELL_TEST_JOB");
    forgetPrintedJob(job);
    qputenv(variable.constData(), value);
    const auto unset = qScopeGuard([&] { qunsetenv(variable.constData()); });
    if (message.isEmpty()) {
        fillIn();
        HeldMessageBoxes boxes;
        boxes.answering = true;
        ui.pressPrint();
        QTRY_VERIFY_WITH_TIMEOUT(QFile(job).size() > 0, 30000);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
    } else {
        expectPrintFailure(message);
    }
}

void PrintTest::aPrinterThatCannotBeReachedIsReported() {
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh --unreachable-device only");
    }
    fillIn();
    const QStringList before = ui.state();
    HeldMessageBoxes boxes;
    boxes.answering = true;
    ui.pressPrint();
    // The queue takes the job; its device then answers nobody, and the job is stopped.
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 60000);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.constFirst().contains(QStringLiteral("stopped the job")) &&
                 boxes.texts.constFirst().contains(QStringLiteral("not responding")),
             qPrintable(boxes.texts.constFirst()));
    QCOMPARE(ui.state(), before);
}

void PrintTest::aJobWhosePageIsRefusedIsCancelled() {
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh --small-requests only");
    }
    // The scheduler opens the job, then refuses its page as too large: the job must not stay
    // waiting in the queue for a page that never comes.
    expectPrintFailure(QStringLiteral("did not accept the job"));
    QTRY_COMPARE(unfinishedJobs(), 0);
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    const int opened = count;
    const bool cancelled = count == 1 && jobs[0].state == IPP_JSTATE_CANCELED;
    cupsFreeJobs(count, jobs);
    QCOMPARE(opened, 1);
    QVERIFY(cancelled);
}

void PrintTest::printWhileThePrintServiceHangs_data() {
    QTest::addColumn<int>("answersAgainAfterMs"); // or never, while Print waits
    QTest::addColumn<QString>("message");         // or none, when the window prints
    QTest::newRow("answers again in time") << 4000 << QString();
    QTest::newRow("never answers")
        << -1 << QStringLiteral("the print service did not answer in time");
}

void PrintTest::printWhileThePrintServiceHangs() {
    QFETCH(int, answersAgainAfterMs);
    QFETCH(QString, message);
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh only");
    }
    const QString job = qEnvironmentVariable("QUINTELL_TEST_JOB");
    forgetPrintedJob(job); // an earlier row's
    fillIn();
    const QStringList before = ui.state();
    HeldMessageBoxes boxes;
    boxes.answering = true;
    HungPrintService hung;
    QVERIFY(hung.stopped());
    const AnswerWatch watch;
    QElapsedTimer clock;
    clock.start();
    ui.pressPrint();

    if (answersAgainAfterMs >= 0) {
        QTest::qWait(answersAgainAfterMs);
        hung.resume();
        // The page, or a message saying why there is none: a failure names which came.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(job).size() > 0 || !boxes.texts.isEmpty(), 30000);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
    } else {
        const qint64 answerMs =
            std::chrono::milliseconds(PrintJobRunner::defaultAnswerTime).count();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), static_cast<int>(answerMs) + 10000);
        const qint64 waited = clock.elapsed();
        QVERIFY2(waited >= answerMs - 500 && waited <= answerMs + 3000,
                 qPrintable(QString::number(waited)));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.constFirst().contains(message) &&
                     boxes.texts.constFirst().contains(QStringLiteral("was not printed")),
                 qPrintable(boxes.texts.constFirst()));
        QVERIFY2(watch.longestMs() < 100, qPrintable(QString::number(watch.longestMs())));
        // Once the service answers again, the Print it gave up on prints nothing, and the next
        // one prints.
        hung.resume();
        QTest::qWait(3000);
        QCOMPARE(QFile(job).size(), 0);
        QCOMPARE(unfinishedJobs(), 0);
        ui.pressPrint();
        QTRY_VERIFY_WITH_TIMEOUT(QFile(job).size() > 0, 30000);
        QCOMPARE(boxes.texts.size(), 1);
    }
    QVERIFY2(watch.longestMs() < 100, qPrintable(QString::number(watch.longestMs())));
    QCOMPARE(ui.state(), before);
}

void PrintTest::aSecondPrintWhileOneIsSentIsRefused() {
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh only");
    }
    fillIn();
    HeldMessageBoxes boxes; // left open until the first Print has given up
    HungPrintService hung;
    QVERIFY(hung.stopped());
    const AnswerWatch watch;
    ui.pressPrint();
    QTest::qWait(1000);
    // The first Print gives up while the refusal of the second is still open: its message waits
    // for that one to close.
    QStringList shownAtTheDeadline;
    QTimer::singleShot(std::chrono::milliseconds(PrintJobRunner::defaultAnswerTime) +
                           std::chrono::seconds(1),
                       [&] {
                           shownAtTheDeadline = boxes.texts;
                           boxes.answering = true;
                       });
    ui.pressPrint();
    QTRY_VERIFY_WITH_TIMEOUT(boxes.answering, 25000);
    QCOMPARE(shownAtTheDeadline.size(), 1);
    QVERIFY2(shownAtTheDeadline.constFirst().contains(QStringLiteral("still being sent")),
             qPrintable(shownAtTheDeadline.constFirst()));
    QTRY_COMPARE(boxes.texts.size(), 2);
    QVERIFY2(boxes.texts.at(1).contains(QStringLiteral("did not answer in time")),
             qPrintable(boxes.texts.at(1)));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(boxes.mostAtOnce, 1);
    QVERIFY2(watch.longestMs() < 100, qPrintable(QString::number(watch.longestMs())));
}

void PrintTest::watchingAJobOutlastsAHang() {
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh --slowly-failing-queue only");
    }
    // The queue's filter fails the job after a while, during the hang.
    fillIn();
    HeldMessageBoxes boxes;
    boxes.answering = true;
    ui.pressPrint();
    QTRY_COMPARE_WITH_TIMEOUT(unfinishedJobs(), 1, 20000);
    {
        // Longer than one question about the job may wait.
        HungPrintService hung;
        QVERIFY(hung.stopped());
        const AnswerWatch watch;
        QTest::qWait(12000);
        QVERIFY2(watch.longestMs() < 100, qPrintable(QString::number(watch.longestMs())));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 30000);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.constFirst().contains(QStringLiteral("stopped the job")),
             qPrintable(boxes.texts.constFirst()));
}

void PrintTest::aStoppedPrinterIsReported() {
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh --stopping-queue only");
    }
    // The device does not answer, so the scheduler's default policy stops the printer and keeps
    // the job: it has not printed, and the clerk is told why, not left to wonder.
    expectJobMessage(QStringLiteral("the printer \"\u2068quintell-test\u2069\" is stopped"));
}

void PrintTest::aDisabledQueueIsReported() {
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh only");
    }
    QCOMPARE(QProcess::execute(QStringLiteral("cupsdisable"), {QStringLiteral("quintell-test")}),
             0);
    expectJobMessage(QStringLiteral("the printer \"\u2068quintell-test\u2069\" is stopped"));
}

void PrintTest::aHeldJobIsReported() {
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh --held-jobs only");
    }
    expectJobMessage(QStringLiteral("it is held at the printer \"\u2068quintell-test\u2069\""));
}

void PrintTest::aJobCancelledBySomeoneIsReported() {
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh --slow-queue only");
    }
    expectJobMessage(QStringLiteral("was cancelled by a user before it printed"), [] {
        QCOMPARE(QProcess::execute(QStringLiteral("cancel"),
                                   {QStringLiteral("-a"), QStringLiteral("quintell-test")}),
                 0);
    });
}

void PrintTest::aQueueThatNeedsAPasswordIsReported() {
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh --password only");
    }
    expectPrintFailure(QStringLiteral("who sign in with a user name and password"));
    QCOMPARE(unfinishedJobs(), 0);
}

void PrintTest::aSchedulerEndingMidAnswerIsReported() {
    const pid_t scheduler = qEnvironmentVariableIntValue("QUINTELL_TEST_CUPSD_PID");
    if (scheduler <= 0) {
        QSKIP("runs under with_cups.sh only");
    }
    fillIn();
    const QStringList before = ui.state();
    HeldMessageBoxes boxes;
    boxes.answering = true;
    {
        HungPrintService hung;
        QVERIFY(hung.stopped());
        ui.pressPrint();
        QTest::qWait(1000); // the question is asked and waits for its answer
        QCOMPARE(kill(scheduler, SIGKILL), 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 20000);
    const QString& text = boxes.texts.constFirst();
    QVERIFY2(text.contains(QStringLiteral("broke off")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Success")), qPrintable(text));
    QCOMPARE(ui.state(), before);
}

void PrintTest::printerSettingsThatAreNoFileArePassedOver() {
    if (!scheduled()) {
        QSKIP("runs under with_cups.sh --no-default only");
    }
    // A named pipe where the system's printer settings belong would hold the look-up for ever.
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    QCOMPARE(
        mkfifo(QFile::encodeName(settings.filePath(QStringLiteral("lpoptions"))).constData(), 0600),
        0);
    qputenv("CUPS_SERVERROOT", QFile::encodeName(settings.path()));
    const auto unset = qScopeGuard([] { qunsetenv("CUPS_SERVERROOT"); });
    QElapsedTimer clock;
    clock.start();
    expectPrintFailure(QStringLiteral("no default printer is chosen"));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
}

void PrintTest::aServiceThatWantsEncryptionIsReported() {
    if (qEnvironmentVariable("QUINTELL_TEST_SCRIPTED") != QLatin1String("encrypted")) {
        QSKIP("runs under scripted_ipp.py encrypted only");
    }
    expectPrintFailure(QStringLiteral("takes only encrypted connections"));
}

void PrintTest::anAnswerWithoutEndIsRefused() {
    const QString scenario = qEnvironmentVariable("QUINTELL_TEST_SCRIPTED");
    if (scenario != QLatin1String("endless") && scenario != QLatin1String("trickle")) {
        QSKIP("runs under scripted_ipp.py endless or trickle only");
    }
    const bool endless = scenario == QLatin1String("endless");
    // As fast as it comes, the answer passes the size any answer about printing has; slowly, it
    // outlasts the wait. Either way reading stops there.
    const QString expected = endless ? QStringLiteral("sent an answer of more than 1 MiB")
                                     : QStringLiteral("did not answer in time");
    fillIn();
    const QStringList before = ui.state();
    HeldMessageBoxes boxes;
    boxes.answering = true;
    const auto printAndRefuse = [&] {
        const qsizetype shown = boxes.texts.size();
        const AnswerWatch watch;
        ui.pressPrint();
        QTRY_VERIFY_WITH_TIMEOUT(boxes.texts.size() > shown, 25000);
        const QString& text = boxes.texts.constLast();
        QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY2(watch.longestMs() < 100, qPrintable(QString::number(watch.longestMs())));
        QTRY_COMPARE_WITH_TIMEOUT(runningWorkers(), 0, 2000);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    };
    printAndRefuse();
    if (QTest::currentTestFailed()) {
        return;
    }
    if (endless) {
        // What the program keeps of an answer it refused, once the first Print has loaded the
        // print module and shown a message: none of the megabyte it read.
        const qint64 held = heldBytes();
        printAndRefuse();
        const qint64 grown = heldBytes() - held;
        qInfo("held %lld bytes after the first refused answer, %lld more after the second",
              static_cast<long long>(held), static_cast<long long>(grown));
        QVERIFY2(grown < 256 * 1024, qPrintable(QStringLiteral("kept %1 bytes").arg(grown)));
    }
    QCOMPARE(ui.state(), before);
}

void PrintTest::aJobOpenedAfterTheWaitIsCancelled() {
    if (!scriptedAs("late-job")) {
        QSKIP("runs under scripted_ipp.py late-job only");
    }
    // The window's runner as it prints, with a wait of a second instead of its 15: the service
    // answers the opening of the job 4 seconds after it was asked.
    PrintJobRunner runner(loadPrintModule, std::chrono::seconds(1));
    QStringList messages;
    connect(&runner, &PrintJobRunner::failed, [&](const QString& text) { messages << text; });
    QWidget window;
    window.resize(200, 100);
    runner.print(window);
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 5000);
    QVERIFY2(messages.constFirst().contains(QStringLiteral("did not answer in time")),
             qPrintable(messages.constFirst()));
    // The job it opened past the wait is cancelled, and never gets its page.
    const QString cancel = QStringLiteral("POST /jobs/ Cancel-Job 1");
    QTRY_VERIFY2_WITH_TIMEOUT(scriptedRequests().contains(cancel),
                              qPrintable(scriptedRequests().join(u'\n')), 20000);
    const QStringList requests = scriptedRequests();
    QCOMPARE(requests.filter(QStringLiteral("Create-Job")).size(), 1);
    QVERIFY2(requests.filter(QStringLiteral("Send-Document")).isEmpty(),
             qPrintable(requests.join(u'\n')));
    QTRY_COMPARE(runningWorkers(), 0);
    QCOMPARE(messages.size(), 1);
}

void PrintTest::anUnreadableJobStateIsReportedAtOnce() {
    if (!scriptedAs("unreadable-job")) {
        QSKIP("runs under scripted_ipp.py unreadable-job only");
    }
    fillIn();
    const QStringList before = ui.state();
    HeldMessageBoxes boxes;
    boxes.answering = true;
    QElapsedTimer clock;
    clock.start();
    ui.pressPrint();
    // The first answer about the job says it all: not the two minutes after which a job that is
    // still on its way is reported.
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 30000);
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(boxes.texts.size(), 1);
    const QString& text = boxes.texts.constFirst();
    QVERIFY2(text.contains(QStringLiteral("cannot tell what became of the job")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("has not printed yet")), qPrintable(text));
    QCOMPARE(ui.state(), before);
}

void PrintTest::aLookupThatNeedsASignInIsReported() {
    if (!scriptedAs("unauthorized") && !scriptedAs("forbidden")) {
        QSKIP("runs under scripted_ipp.py unauthorized or forbidden only");
    }
    QString message;
    expectPrintFailure(QStringLiteral("who sign in with a user name and password"), &message);
    QVERIFY2(!message.contains(QStringLiteral("reported an error")), qPrintable(message));
}

void PrintTest::anAnswerThatCannotBeReadIsReported() {
    if (!scriptedAs("wrong-length") && !scriptedAs("past-the-body") && !scriptedAs("no-end-tag")) {
        QSKIP("runs under scripted_ipp.py wrong-length, past-the-body or no-end-tag only");
    }
    // The answer came whole: nothing broke off, it is its form that cannot be read.
    QString message;
    expectPrintFailure(QStringLiteral("sent an answer that cannot be read"), &message);
    QVERIFY2(!message.contains(QStringLiteral("broke off")), qPrintable(message));
}

void PrintTest::theServicesWordsLeaveTheMessageAsItIs() {
    if (!scriptedAs("turning-words")) {
        QSKIP("runs under scripted_ipp.py turning-words only");
    }
    // The queue refuses the job with a right-to-left override, markup, a terminal's escape
    // sequence and a full stop; its name starts with a right-to-left mark.
    bool shownAsMarkup = false;
    QTimer look;
    connect(&look, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shownAsMarkup =
                shownAsMarkup || label == nullptr || label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        }
    });
    look.start(5);
    QString message;
    expectPrintFailure(QStringLiteral("did not accept the job"), &message);
    QVERIFY2(!shownAsMarkup, "the service's words were shown as markup");
    // Each is set apart from the sentence, so that none can reorder it, and holds nothing that
    // shows as other than words.
    QVERIFY2(message.contains(QStringLiteral("\"\u2068quintell-test\u2069\"")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("\"\u2068the queue is <b>closed</b>\u2069\".")),
             qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("[2J")), qPrintable(message));
    for (const QChar c : message) {
        const bool isolate = c == QChar(0x2068) || c == QChar(0x2069);
        QVERIFY2(isolate ||
                     (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format),
                 qPrintable(QStringLiteral("U+%1 in: %2")
                                .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                .arg(message)));
    }
}

void PrintTest::aPrinterNameThatIsNoQueueNameIsRefused() {
    if (!scriptedAs("escaping-name")) {
        QSKIP("runs under scripted_ipp.py escaping-name only");
    }
    // The service names "../../admin/x" as the default printer.
    expectPrintFailure(QStringLiteral("cannot be the name of a printer"));
    const QStringList requests = scriptedRequests();
    QVERIFY(!requests.isEmpty());
    for (const QString& request : requests) {
        QVERIFY2(request.startsWith(QStringLiteral("POST / ")), qPrintable(requests.join(u'\n')));
    }
}

int main(int argc, char* argv[]) {
    avoidTextInputWithoutASeat(); // as the program does before its application starts
    QApplication app(argc, argv);
    PrintTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "print_test.moc"
