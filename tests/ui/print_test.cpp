#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cups/cups.h>

#include "seatlesswayland.h"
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
    void noPrintServiceIsReported();
    void aQueueRefusingTheJobIsReported();
    void aJobFailingAfterItWasTakenIsReported();
    void noDefaultPrinterIsReported();

private:
    void fillIn() {
        ui.type("txtName", QStringLiteral("Wilhelmina"));
        ui.type("txtHours", QStringLiteral("37"));
        ui.type("txtSales", QStringLiteral("12345.67"));
        ui.key(Qt::Key_Return);
        QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$57.10"));
    }

    // Print on a filled-in window fails with a message box saying `words`, and the window stays
    // as it was.
    void expectPrintFailure(const QString& words) {
        fillIn();
        const QStringList before = ui.state();
        const MessageBoxAnswerer answers;
        ui.pressPrint();
        QTRY_COMPARE(answers.title, QStringLiteral("Quintell"));
        QVERIFY2(answers.text.contains(words), qPrintable(answers.text));
        QCOMPARE(ui.state(), before);
        QVERIFY(ui.window()->isVisible());
    }

    WindowDriver ui;
};

void PrintTest::init() {
    const QString failure = ui.open();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void PrintTest::cleanup() {
    ui.close();
}

void PrintTest::printsTheWindowAsItStands() {
    const QString job = qEnvironmentVariable("QUINTELL_TEST_JOB");
    if (job.isEmpty()) {
        QSKIP("runs under with_cups.sh only");
    }
    fillIn();
    const QStringList before = ui.state();
    const MessageBoxAnswerer answers;
    ui.pressPrint();

    // The scheduler writes the whole job to the queue's file when it has printed it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile(job).size() > 0, 30000);
    QFile file(job);
    QByteArray pdf;
    QTRY_VERIFY_WITH_TIMEOUT((file.open(QIODevice::ReadOnly), pdf = file.readAll(), file.close(),
                              pdf.trimmed().endsWith("%%EOF")),
                             10000);
    qInfo("the job is %lld bytes", static_cast<long long>(pdf.size()));
    QCOMPARE(lastJobTitle(), QStringLiteral("Quintell"));
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY2(!pdf.contains("/DCTDecode"), "the job holds JPEG-compressed images");
    QTest::qWait(3500); // past the job watcher's first checks
    QVERIFY2(answers.text.isEmpty(), qPrintable(answers.text));
    QCOMPARE(ui.state(), before);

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
    // printer) at its true size: 279 x 326 pixels at 96 dots per inch, here at 300.
    const QImage sheet(page);
    QVERIFY(!sheet.isNull());
    const QRect ink = inkBounds(sheet);
    const auto near = [](double got, double want) { return std::abs(got - want) <= 4.0; };
    QVERIFY2(near(ink.left(), 75) && near(ink.top(), 75), qPrintable(QString::number(ink.x())));
    QVERIFY2(near(ink.width(), 279 / 96.0 * 300) && near(ink.height(), 326 / 96.0 * 300),
             qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));

    QProcess ocr;
    ocr.start(QStringLiteral("tesseract"), {page, "-", "--psm", "4"});
    QVERIFY(ocr.waitForFinished(60000));
    QCOMPARE(ocr.exitCode(), 0);
    const QString text = QString::fromUtf8(ocr.readAllStandardOutput());
    for (const char* expected :
         {"Data Entry", "Wilhelmina", "37", "12345.67", "$57.10", "Bonus Earned", "Calculate"}) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)),
                 qPrintable(QStringLiteral("%1 not on the page: %2").arg(expected, text)));
    }
}

void PrintTest::noPrintServiceIsReported() {
    if (!qEnvironmentVariable("QUINTELL_TEST_JOB").isEmpty()) {
        QSKIP("runs without a scheduler only");
    }
    expectPrintFailure(
        QStringLiteral("the print service at /nonexistent/quintell-no-scheduler.sock "
                       "cannot be reached"));
}

void PrintTest::aQueueRefusingTheJobIsReported() {
    if (qEnvironmentVariable("QUINTELL_TEST_JOB").isEmpty()) {
        QSKIP("runs under with_cups.sh only");
    }
    QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {QStringLiteral("quintell-test")}), 0);
    expectPrintFailure(QStringLiteral("did not accept the job"));
    QVERIFY(!QFile::exists(qEnvironmentVariable("QUINTELL_TEST_JOB")));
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

int main(int argc, char* argv[]) {
    avoidTextInputWithoutASeat(); // as the program does before its application starts
    QApplication app(argc, argv);
    PrintTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "print_test.moc"
