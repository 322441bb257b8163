#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/seatlesswayland.h"
#include "windowdriver.h"

// Print where the print module is missing, as in a broken installation: this program is built where
// no module lies beside it.
class PrintWithoutModuleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printWithoutThePrintModuleIsReported();

private:
    WindowDriver ui;
};

void PrintWithoutModuleTest::init() {
    const QString failure = ui.open();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void PrintWithoutModuleTest::cleanup() {
    ui.close();
}

void PrintWithoutModuleTest::printWithoutThePrintModuleIsReported() {
    // This test program sits where no print module is installed beside it, as in a broken
    // installation: Print must say so, and the window must stay as it was.
    ui.type("txtHours", QStringLiteral("40"));
    ui.type("txtSales", QStringLiteral("10000"));
    ui.key(Qt::Key_Return);
    const MessageBoxAnswerer answers;
    ui.key(Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(answers.title, QStringLiteral("Quintell"));
    QVERIFY2(answers.text.contains(QStringLiteral("print module could not be loaded")),
             qPrintable(answers.text));
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$50.00"));
    QVERIFY(ui.button("cmdPrint")->isEnabled());
}

int main(int argc, char* argv[]) {
    avoidTextInputWithoutASeat(); // as the program does before its application starts
    QApplication app(argc, argv);
    PrintWithoutModuleTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "printwithoutmodule_test.moc"
