#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "frmquintell.h"
#include "messageboxes.h"

// Drives the window the way a user does: key presses and mouse clicks delivered through the
// window system's path, so shortcuts, the default button and focus behave as on a desktop.
class FrmQuintellTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void startLoadsNoPrintSystem();
    void controlTable_data();
    void controlTable();
    void everyCaptionShowsInFull();
    void tabOrder_data();
    void tabOrder();
    void enterFromATextBoxCalculates();
    void enterOnAFocusedButtonClicksThatButton();
    void escapeClearsFromEachTextBox_data();
    void escapeClearsFromEachTextBox();
    void accessKeyCOnlyMovesTheFocus();
    void disabledPrintAccessKeyDoesNothing();
    void calculate_data();
    void calculate();
    void calculateTwiceAndAfterClear();
    void aBonusTooWideForItsLabelIsElided();
    void textBoxesHaveNoLengthLimit();
    void calculateFollowsLcMonetary();
    void overflowKeepsTheWindowAsItWas_data();
    void overflowKeepsTheWindowAsItWas();
    void messagesUseTheUsersLanguage();
    void clickingTheButtonsRunsTheCommands();
    void printWithoutThePrintModuleIsReported();
    void exitEndsTheProgram();
    void closingFromTheFrameEndsTheProgram();

private:
    template <class T> T* control(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QLabel* label(const char* name) const { return control<QLabel>(name); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    void type(const char* boxName, const QString& text) {
        box(boxName)->setFocus();
        QTest::keyClicks(box(boxName), text);
    }
    // What Clear leaves: name and hours empty, sales and bonus as they were, Print disabled and the
    // focus in the name.
    void expectCleared(const QString& sales, const QString& bonus) {
        QVERIFY(box("txtName")->text().isEmpty());
        QVERIFY(box("txtHours")->text().isEmpty());
        QCOMPARE(box("txtSales")->text(), sales);
        QCOMPARE(label("lblBonus")->text(), bonus);
        QVERIFY(!button("cmdPrint")->isEnabled());
        QCOMPARE(focused(), box("txtName"));
    }

    FrmQuintell* window = nullptr;
};

void FrmQuintellTest::init() {
    window = new FrmQuintell;
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void FrmQuintellTest::cleanup() {
    delete window;
    window = nullptr;
}

void FrmQuintellTest::startState() {
    QCOMPARE(window->objectName(), QStringLiteral("frmQuintell"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quintell"));
    QCOMPARE(window->size(), QSize(279, 326));
    QCOMPARE(window->minimumSize(), window->maximumSize()); // not resizable
    for (const char* name : {"txtName", "txtHours", "txtSales"}) {
        QVERIFY2(box(name)->text().isEmpty(), name);
    }
    QVERIFY(label("lblBonus")->text().isEmpty());
    QVERIFY(!button("cmdPrint")->isEnabled());
    QCOMPARE(focused(), box("txtName"));
    QVERIFY(button("cmdCalculate")->isDefault());
}

void FrmQuintellTest::startLoadsNoPrintSystem() {
    // Start-up does not wait for the print system: no part of it is mapped into the process.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(!mapped.contains("libQt6PrintSupport"));
    QVERIFY(!mapped.contains("libcups"));
    QVERIFY(!mapped.contains("libquintell_print"));
}

void FrmQuintellTest::controlTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");

    auto row = [](const char* name, const char* kind, const char* parent, const char* caption,
                  QRect twips) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                            << QString::fromLatin1(parent) << QString::fromUtf8(caption) << twips;
    };
    row("fraInput", "QGroupBox", "frmQuintell", "Data Entry", {285, 218, 3615, 1455});
    row("Label1", "QLabel", "fraInput", "Employee Name", {240, 360, 1455, 255});
    row("txtName", "QLineEdit", "fraInput", "", {1800, 345, 1575, 285});
    row("Label2", "QLabel", "fraInput", "Hours Worked", {240, 720, 1335, 255});
    row("txtHours", "QLineEdit", "fraInput", "", {1800, 705, 495, 285});
    row("Label3", "QLabel", "fraInput", "Store Sales", {240, 1080, 1215, 255});
    row("txtSales", "QLineEdit", "fraInput", "", {1800, 1065, 855, 285});
    row("fraOutput", "QGroupBox", "frmQuintell", "Calculation", {285, 1898, 3615, 735});
    row("Label4", "QLabel", "fraOutput", "Bonus Earned", {240, 360, 1215, 255});
    row("lblBonus", "QLabel", "fraOutput", "", {1800, 360, 1575, 255});
    row("cmdCalculate", "QPushButton", "frmQuintell", "&Calculate", {765, 2858, 1215, 495});
    row("cmdClear", "QPushButton", "frmQuintell", "&Clear", {2205, 2858, 1215, 495});
    row("cmdPrint", "QPushButton", "frmQuintell", "&Print", {765, 3578, 1215, 495});
    row("cmdExit", "QPushButton", "frmQuintell", "E&xit", {2205, 3578, 1215, 495});
    row("lblProgrammer", "QLabel", "frmQuintell", "Programmed by:  Fenwarry",
        {1725, 4418, 2175, 255});
}

void FrmQuintellTest::controlTable() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);

    auto* widget = window->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QVERIFY(widget->inherits(kind.toLatin1().constData()));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QString shown;
    if (auto* l = qobject_cast<QLabel*>(widget)) {
        shown = l->text();
    } else if (auto* g = qobject_cast<QGroupBox*>(widget)) {
        shown = g->title();
    } else if (auto* b = qobject_cast<QPushButton*>(widget)) {
        shown = b->text();
    } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        shown = e->text();
        QCOMPARE(e->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
    QCOMPARE(shown, caption);
    QCOMPARE(widget->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    QVERIFY(widget->isVisible());
    const bool takesFocus =
        kind == QLatin1String("QLineEdit") || kind == QLatin1String("QPushButton");
    QCOMPARE(widget->focusPolicy() != Qt::NoFocus, takesFocus);
}

void FrmQuintellTest::everyCaptionShowsInFull() {
    const QFontMetrics metrics(window->font());
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "lblProgrammer"}) {
        QVERIFY2(metrics.horizontalAdvance(label(name)->text()) <= label(name)->width(), name);
        QVERIFY2(metrics.height() <= label(name)->height(), name);
    }
    // A typed 10-character name, 4-digit hours and 8-character sales show without scrolling:
    // the cursor stays where the text starts.
    const QList<QPair<const char*, QString>> typed{{"txtName", QStringLiteral("Wilhelmina")},
                                                   {"txtHours", QStringLiteral("8888")},
                                                   {"txtSales", QStringLiteral("12345.67")}};
    for (const auto& [name, text] : typed) {
        QLineEdit* edit = box(name);
        edit->setText(text);
        edit->setCursorPosition(0);
        const QRect start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        edit->setCursorPosition(int(text.size()));
        const QRect end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(end.right() < edit->width(), name);
        QCOMPARE(end.left() - start.left(), metrics.horizontalAdvance(text));
    }
}

void FrmQuintellTest::tabOrder_data() {
    QTest::addColumn<bool>("printEnabled");
    QTest::addColumn<QStringList>("forward");
    const QStringList disabled{"txtHours", "txtSales", "cmdCalculate",
                               "cmdClear", "cmdExit",  "txtName"};
    const QStringList enabled{"txtHours", "txtSales", "cmdCalculate", "cmdClear",
                              "cmdPrint", "cmdExit",  "txtName"};
    QTest::newRow("print disabled") << false << disabled;
    QTest::newRow("print enabled") << true << enabled;
}

void FrmQuintellTest::tabOrder() {
    QFETCH(bool, printEnabled);
    QFETCH(QStringList, forward);
    if (printEnabled) {
        key(Qt::Key_Return); // Calculate enables Print
        QVERIFY(button("cmdPrint")->isEnabled());
    }
    QCOMPARE(focused(), box("txtName"));
    for (const QString& next : forward) {
        key(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), next);
    }
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    backward.removeFirst(); // txtName, where we stand
    backward.append(QStringLiteral("txtName"));
    for (const QString& previous : backward) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused()->objectName(), previous);
    }
}

void FrmQuintellTest::enterFromATextBoxCalculates() {
    // Enter in an empty window at start runs Calculate.
    key(Qt::Key_Return);
    QCOMPARE(label("lblBonus")->text(), QStringLiteral("$0.00"));
    QVERIFY(button("cmdPrint")->isEnabled());

    type("txtHours", QStringLiteral("37"));
    type("txtSales", QStringLiteral("12345.67"));
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(label("lblBonus")->text(), QStringLiteral("$57.10"));
    QCOMPARE(focused(), box("txtSales")); // Calculate does not move the focus
}

void FrmQuintellTest::enterOnAFocusedButtonClicksThatButton() {
    type("txtName", QStringLiteral("Ann"));
    type("txtHours", QStringLiteral("40"));
    button("cmdClear")->setFocus();
    key(Qt::Key_Return);
    QVERIFY(box("txtName")->text().isEmpty());
    QVERIFY(label("lblBonus")->text().isEmpty()); // Clear ran, Calculate did not
    QCOMPARE(focused(), box("txtName"));
}

void FrmQuintellTest::escapeClearsFromEachTextBox_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("txtName") << QStringLiteral("txtName");
    QTest::newRow("txtHours") << QStringLiteral("txtHours");
    QTest::newRow("txtSales") << QStringLiteral("txtSales");
    QTest::newRow("cmdExit") << QStringLiteral("cmdExit");
}

void FrmQuintellTest::escapeClearsFromEachTextBox() {
    QFETCH(QString, from);
    type("txtName", QStringLiteral("Ann"));
    type("txtHours", QStringLiteral("40"));
    type("txtSales", QStringLiteral("10000"));
    key(Qt::Key_Return);
    QCOMPARE(label("lblBonus")->text(), QStringLiteral("$50.00"));
    window->findChild<QWidget*>(from)->setFocus();

    key(Qt::Key_Escape);
    QVERIFY(window->isVisible()); // Esc never closes the window
    expectCleared(QStringLiteral("10000"), QStringLiteral("$50.00"));
}

void FrmQuintellTest::accessKeyCOnlyMovesTheFocus() {
    type("txtName", QStringLiteral("Ann"));
    type("txtHours", QStringLiteral("40"));
    const QList<QWidget*> sharing{button("cmdCalculate"), button("cmdClear")};
    key(Qt::Key_C, Qt::AltModifier);
    QWidget* first = focused();
    QVERIFY(sharing.contains(first));
    key(Qt::Key_C, Qt::AltModifier);
    QVERIFY(sharing.contains(focused()));
    QVERIFY(focused() != first);
    key(Qt::Key_C, Qt::AltModifier);
    QCOMPARE(focused(), first);
    // Neither command ran, and no "c" was typed.
    QVERIFY(label("lblBonus")->text().isEmpty());
    QCOMPARE(box("txtName")->text(), QStringLiteral("Ann"));
    QCOMPARE(box("txtHours")->text(), QStringLiteral("40"));
}

void FrmQuintellTest::disabledPrintAccessKeyDoesNothing() {
    type("txtName", QStringLiteral("Ann"));
    key(Qt::Key_P, Qt::AltModifier);
    QCOMPARE(box("txtName")->text(), QStringLiteral("Ann"));
    QCOMPARE(focused(), box("txtName"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!button("cmdPrint")->isEnabled());
}

void FrmQuintellTest::calculate_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("bonus");
    const auto row = [](const char* tag, const char* name, const char* hours, const char* sales,
                        const char* bonus) {
        QTest::newRow(tag) << QString::fromUtf8(name) << QString::fromUtf8(hours)
                           << QString::fromUtf8(sales) << QString::fromUtf8(bonus);
    };
    // The test runs under en_US.UTF-8, whose negative amounts take a leading minus.
    row("all empty", "", "", "", "$0.00");
    row("typical", "Ann", "37", "12345.67", "$57.10");
    row("empty name", "", "37", "12345.67", "$57.10");
    row("full base", "Bo", "160", "1000", "$20.00");
    row("twice the base", "Bo", "320", "1000", "$40.00");
    row("half hour to even", "Cy", "8.5", "1600", "$1.60");
    row("comma ends sales", "Di", "160", "1,500", "$0.02");
    row("blank dropped", "Di", "160", "1 500", "$30.00");
    row("dollar sign", "Di", "160", "$1500", "$0.00");
    row("negative hours", "Ed", "-40", "10000", "-$50.00");
    row("letters", "Ed", "many", "10000", "$0.00");
    row("grouped", "Fay", "160", "123456789", "$2,469,135.78");
}

void FrmQuintellTest::calculate() {
    QFETCH(QString, name);
    QFETCH(QString, hours);
    QFETCH(QString, sales);
    QFETCH(QString, bonus);
    type("txtName", name);
    type("txtHours", hours);
    type("txtSales", sales);
    QTest::mouseClick(button("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(label("lblBonus")->text(), bonus);
    QVERIFY(button("cmdPrint")->isEnabled());
    // The typed texts stay as typed, rounded or cut short or not.
    QCOMPARE(box("txtName")->text(), name);
    QCOMPARE(box("txtHours")->text(), hours);
    QCOMPARE(box("txtSales")->text(), sales);
}

void FrmQuintellTest::calculateTwiceAndAfterClear() {
    type("txtHours", QStringLiteral("40"));
    type("txtSales", QStringLiteral("10000"));
    button("cmdCalculate")->setFocus();
    key(Qt::Key_Space);
    QCOMPARE(label("lblBonus")->text(), QStringLiteral("$50.00"));
    key(Qt::Key_Space);
    QCOMPARE(label("lblBonus")->text(), QStringLiteral("$50.00"));
    QVERIFY(button("cmdPrint")->isEnabled());

    key(Qt::Key_Escape);
    QVERIFY(!button("cmdPrint")->isEnabled());
    key(Qt::Key_Return); // the sales left in place, and no hours
    QCOMPARE(label("lblBonus")->text(), QStringLiteral("$0.00"));
    QVERIFY(button("cmdPrint")->isEnabled());
}

void FrmQuintellTest::aBonusTooWideForItsLabelIsElided() {
    type("txtHours", QStringLiteral("160"));
    type("txtSales", QStringLiteral("922337203685477"));
    key(Qt::Key_Return);
    const QString full = QStringLiteral("$18,446,744,073,709.54");
    QLabel* bonus = label("lblBonus");
    QVERIFY2(bonus->text().startsWith(QChar(0x2026)), qPrintable(bonus->text()));
    QVERIFY(bonus->text().endsWith(QStringLiteral(".54")));
    QVERIFY(bonus->fontMetrics().horizontalAdvance(bonus->text()) <= bonus->width());
    QCOMPARE(bonus->toolTip(), full);
    QCOMPARE(QAccessible::queryAccessibleInterface(bonus)->text(QAccessible::Name), full);

    // A bonus that fits shows as it is again, and is read as shown.
    box("txtSales")->setText(QStringLiteral("500000"));
    key(Qt::Key_Return);
    QCOMPARE(bonus->text(), QStringLiteral("$10,000.00"));
    QVERIFY(bonus->toolTip().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(bonus)->text(QAccessible::Name),
             QStringLiteral("$10,000.00"));
}

void FrmQuintellTest::textBoxesHaveNoLengthLimit() {
    const QString pasted(100'000, QLatin1Char('1'));
    box("txtName")->setFocus();
    box("txtName")->insert(pasted);
    QCOMPARE(box("txtName")->text().size(), pasted.size());
}

void FrmQuintellTest::calculateFollowsLcMonetary() {
    if (qEnvironmentVariable("LC_MONETARY") != QLatin1String("de_DE.UTF-8") ||
        qEnvironmentVariable("LANG") != QLatin1String("en_US.UTF-8") ||
        !qEnvironmentVariableIsEmpty("LC_ALL")) {
        QSKIP("runs with LANG=en_US.UTF-8 and LC_MONETARY=de_DE.UTF-8 only");
    }
    type("txtHours", QStringLiteral("37"));
    type("txtSales", QStringLiteral("12345.67")); // the period stays the separator typed
    key(Qt::Key_Return);
    QCOMPARE(label("lblBonus")->text(), QStringLiteral("57,10 \u20ac"));
}

void FrmQuintellTest::overflowKeepsTheWindowAsItWas_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("mentions");
    QTest::addColumn<bool>("printBefore");
    const auto row = [](const char* tag, const char* hours, const char* sales, const char* mentions,
                        bool printBefore) {
        QTest::newRow(tag) << QString::fromUtf8(hours) << QString::fromUtf8(sales)
                           << QString::fromUtf8(mentions) << printBefore;
    };
    // Hours are converted first: overflowing sales then are never read.
    row("hours", "40000", "1e20", "hours", true);
    row("hours, half up to 32768", "32767.5", "100", "32,767", false);
    row("sales", "40", "1e15", "sales", true);
    row("bonus", "32767", "900000000000000", "bonus", false);
}

void FrmQuintellTest::overflowKeepsTheWindowAsItWas() {
    QFETCH(QString, hours);
    QFETCH(QString, sales);
    QFETCH(QString, mentions);
    QFETCH(bool, printBefore);
    type("txtName", QStringLiteral("Ann"));
    type("txtHours", QStringLiteral("40"));
    type("txtSales", QStringLiteral("10000"));
    key(Qt::Key_Return);
    if (!printBefore) {
        key(Qt::Key_Escape);
        type("txtName", QStringLiteral("Ann"));
    }
    box("txtHours")->setText(hours);
    box("txtSales")->setText(sales);
    box("txtHours")->setFocus();

    const MessageBoxAnswerer answers;
    key(Qt::Key_Return);
    QCOMPARE(answers.title, QStringLiteral("Quintell"));
    QVERIFY2(answers.text.contains(mentions, Qt::CaseInsensitive), qPrintable(answers.text));
    QCOMPARE(label("lblBonus")->text(), QStringLiteral("$50.00"));
    QCOMPARE(button("cmdPrint")->isEnabled(), printBefore);
    QCOMPARE(box("txtName")->text(), QStringLiteral("Ann"));
    QCOMPARE(box("txtHours")->text(), hours);
    QCOMPARE(box("txtSales")->text(), sales);
    QTRY_COMPARE(focused(), box("txtHours"));
    QVERIFY(window->isVisible());
}

void FrmQuintellTest::messagesUseTheUsersLanguage() {
    if (!qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("es_ES"))) {
        QSKIP("runs with LC_ALL=es_ES.UTF-8 only");
    }
    QString okButton;
    QTimer::singleShot(0, this, [&okButton] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            okButton = box->button(QMessageBox::Ok)->text();
            box->accept();
        }
    });
    type("txtHours", QStringLiteral("40000"));
    key(Qt::Key_Return);
    QCOMPARE(okButton, QStringLiteral("Aceptar"));
}

void FrmQuintellTest::clickingTheButtonsRunsTheCommands() {
    type("txtName", QStringLiteral("Ann"));
    type("txtHours", QStringLiteral("40"));
    type("txtSales", QStringLiteral("10000"));
    QTest::mouseClick(button("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(label("lblBonus")->text(), QStringLiteral("$50.00"));
    QTest::mouseClick(button("cmdClear"), Qt::LeftButton);
    expectCleared(QStringLiteral("10000"), QStringLiteral("$50.00"));
    if (QTest::currentTestFailed()) {
        return;
    }
    // A disabled Print cannot be clicked either.
    QTest::mouseClick(button("cmdPrint"), Qt::LeftButton);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void FrmQuintellTest::printWithoutThePrintModuleIsReported() {
    // This test program sits where no print module is installed beside it, as in a broken
    // installation: Print must say so, and the window must stay as it was.
    type("txtHours", QStringLiteral("40"));
    type("txtSales", QStringLiteral("10000"));
    key(Qt::Key_Return);
    const MessageBoxAnswerer answers;
    key(Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(answers.title, QStringLiteral("Quintell"));
    QVERIFY2(answers.text.contains(QStringLiteral("print module could not be loaded")),
             qPrintable(answers.text));
    QCOMPARE(label("lblBonus")->text(), QStringLiteral("$50.00"));
    QVERIFY(button("cmdPrint")->isEnabled());
}

void FrmQuintellTest::exitEndsTheProgram() {
    type("txtHours", QStringLiteral("40"));
    key(Qt::Key_Return); // Print enabled: Exit still asks nothing
    QTimer::singleShot(0, this, [this] { key(Qt::Key_X, Qt::AltModifier); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); }); // a hang fails the test
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void FrmQuintellTest::closingFromTheFrameEndsTheProgram() {
    QTimer::singleShot(0, this, [this] { window->windowHandle()->close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(FrmQuintellTest)
#include "frmquintell_test.moc"
