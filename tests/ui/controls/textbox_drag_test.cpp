#include <unistd.h>

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "controls/textbox.h"

// A text box under a real drag: another widget's QDrag, in this program or in another one (this
// test program started again as the source), moved by real X pointer input, and what the drag's
// source is told.

namespace {

// Another editor's text, dragged as an editor drags it: to be moved, or copied.
class DragSource : public QLabel {
public:
    explicit DragSource(QString text) : QLabel(QStringLiteral("drag me")), text_(std::move(text)) {
        setFixedSize(120, 40);
    }
    // What the drag's exec() gave back; IgnoreAction until a drag has ended.
    Qt::DropAction result = Qt::IgnoreAction;
    bool ended = false;

protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(text_);
        drag->setMimeData(data);
        result = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        ended = true;
    }

private:
    QString text_;
};

// Where this program, started as another program's drag source, finds the text's length and
// where to stand.
const char* const sourceLengthVariable = "QUINTELL_TEST_DRAG_SOURCE_LENGTH";
const char* const sourcePlaceVariable = "QUINTELL_TEST_DRAG_SOURCE_AT";

// This program as another program's drag source: shows the source at the place asked, says
// "ready", once a drag has ended prints what its exec() gave, and ends when its input closes.
// It stays until then, as an editor does: the drop's target asks the source for the text only
// after exec() has returned, and a source gone by then leaves the target nothing to insert.
int runAsDragSource(int argc, char** argv) {
    QApplication app(argc, argv);
    DragSource source(QString(qEnvironmentVariableIntValue(sourceLengthVariable), u'1'));
    const QStringList at = qEnvironmentVariable(sourcePlaceVariable).split(u',');
    source.setWindowFlags(Qt::FramelessWindowHint);
    source.move(at.value(0).toInt(), at.value(1).toInt());
    source.show();
    if (!QTest::qWaitForWindowExposed(&source)) {
        return 2;
    }
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&source, &out, &poll] {
        if (source.ended) {
            out << "result " << int(source.result) << Qt::endl;
            poll.stop();
        }
    });
    poll.start(20);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) { // closed, or unreadable: nothing more to hear
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return QApplication::exec();
}

// Presses the pointer at `from`, moves it in steps to `to` and lets go there, with real X input.
bool dragWithThePointer(QProcess& pointer, QPoint from, QPoint to) {
    QStringList steps{"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()),
                      "mousedown", "1"};
    for (int step = 1; step <= 8; ++step) {
        const QPoint at = from + (to - from) * step / 8;
        steps << "sleep"
              << "0.05"
              << "mousemove" << QString::number(at.x()) << QString::number(at.y());
    }
    steps << "sleep"
          << "0.3"
          << "mouseup"
          << "1";
    pointer.start(QStringLiteral("xdotool"), steps);
    return pointer.waitForStarted();
}

} // namespace

class TextBoxDragTest : public QObject {
    Q_OBJECT

private slots:
    void aDragTheBoxRefusesIsIgnoredAtItsSource_data();
    void aDragTheBoxRefusesIsIgnoredAtItsSource();
};

void TextBoxDragTest::aDragTheBoxRefusesIsIgnoredAtItsSource_data() {
    QTest::addColumn<bool>("fromAnotherProgram");
    QTest::addColumn<int>("had");   // characters in the box
    QTest::addColumn<int>("added"); // characters dragged
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("said");
    constexpr int limit = TextBox::longestText;
    for (const bool another : {false, true}) {
        const auto row = [another](const char* tag) {
            return &(QTest::newRow(qPrintable(
                         QString::fromLatin1(tag) +
                         QLatin1String(another ? ", from another program" : ", from this program")))
                     << another);
        };
        *row("up to the limit") << limit - 5 << 5 << true << QString();
        *row("one past it") << limit - 5 << 6 << false
                            << QStringLiteral("The text was not dropped: it is too long for the "
                                              "box (characters left: 5).");
        *row("at a full box") << limit << 1 << false
                              << QStringLiteral("The text was not dropped: the box is full.");
        *row("into an empty box, one past the limit")
            << 0 << limit + 1 << false
            << QStringLiteral("The text was not dropped: it is too long for the box (characters "
                              "left: 32767).");
    }
}

void TextBoxDragTest::aDragTheBoxRefusesIsIgnoredAtItsSource() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("drags with real X pointer input: runs on an X server only");
    }
    QFETCH(bool, fromAnotherProgram);
    QFETCH(int, had);
    QFETCH(int, added);
    QFETCH(bool, taken);
    QFETCH(QString, said);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* source = new DragSource(QString(added, QLatin1Char('1')));
    auto* box = new TextBox;
    layout->addWidget(source);
    layout->addSpacing(60);
    layout->addWidget(box);
    source->setVisible(!fromAnotherProgram);
    const QString before(had, QLatin1Char('7'));
    box->setText(before);
    QStringList refusals;
    connect(box, &TextBox::refused, this, [&refusals](const QString& why) { refusals << why; });
    window.move(100, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint to = box->mapToGlobal(box->rect().center());

    Qt::DropAction result = Qt::IgnoreAction;
    QProcess pointer;
    QProcess other; // the other program, when the drag comes from one
    if (fromAnotherProgram) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(sourceLengthVariable), QString::number(added));
        environment.insert(QString::fromLatin1(sourcePlaceVariable), QStringLiteral("100,100"));
        other.setProcessEnvironment(environment);
        other.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(other.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(other.canReadLine() || other.state() == QProcess::NotRunning,
                                 15000);
        QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));
        QVERIFY(dragWithThePointer(pointer, QPoint(160, 120), to));
        QTRY_VERIFY_WITH_TIMEOUT(other.canReadLine() || other.state() == QProcess::NotRunning,
                                 15000);
        const QByteArray answer = other.readLine().trimmed();
        QVERIFY2(answer.startsWith("result "), answer.constData());
        result = static_cast<Qt::DropAction>(answer.mid(7).toInt());
    } else {
        QVERIFY(dragWithThePointer(pointer, source->mapToGlobal(source->rect().center()), to));
        QTRY_VERIFY_WITH_TIMEOUT(source->ended, 15000);
        result = source->result;
    }
    QTRY_COMPARE(pointer.state(), QProcess::NotRunning);

    if (taken) {
        QVERIFY2(result != Qt::IgnoreAction, "the source was told the drop was refused");
        QTRY_COMPARE(box->text().size(), before.size() + added);
        QTest::qWait(50);
        QCOMPARE(refusals, QStringList());
    } else {
        // The source keeps its text: a source that moves text deletes it only on a move.
        QCOMPARE(result, Qt::IgnoreAction);
        QCOMPARE(box->text(), before);
        QTRY_COMPARE(refusals, QStringList{said});
    }
    if (fromAnotherProgram) {
        other.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(other.state() == QProcess::NotRunning, 15000);
        QCOMPARE(other.exitStatus(), QProcess::NormalExit);
        QCOMPARE(other.exitCode(), 0);
    }
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(sourceLengthVariable)) {
        return runAsDragSource(argc, argv);
    }
    QApplication app(argc, argv);
    TextBoxDragTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "textbox_drag_test.moc"
