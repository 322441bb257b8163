#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/seatlesswayland.h"
#include "runlanguage.h"
#include "windowdriver.h"

// What the window gives a screen reader through Qt's accessibility bridge: what each command says,
// the bonus's name, a box's text runs and the one default button.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clearSaysWhatItEmptied();
    void eachCalculateIsSpokenWhereTheFocusStays_data();
    void eachCalculateIsSpokenWhereTheFocusStays();
    void theEmptyBonusReadsAsItsCaption();
    void aBoxReadsAsOneTextRunToItsLastCharacter();
    void theDefaultButtonIsCalculateWhereverTheFocusIs();

private:
    WindowDriver ui;
};

void AccessibilityTest::init() {
    const QString failure = ui.open();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void AccessibilityTest::cleanup() {
    ui.close();
}

void AccessibilityTest::clearSaysWhatItEmptied() {
    // The bridge reaches the accessibility bus a moment after the program has started.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs the platform's accessibility bridge (with_xvfb.sh)", 10000);
    ui.type("txtName", QStringLiteral("Wilhelmina"));
    ui.type("txtSales", QStringLiteral("12345.67"));
    const SpokenNotifications notifications;
    ui.key(Qt::Key_Escape);
    const QString english = QStringLiteral("Cleared: name and hours");
    QTRY_COMPARE(notifications.spoken,
                 QStringList{expectedLanguage().isEmpty()
                                 ? english
                                 : translated("FrmQuintell", "Cleared: name and hours")});
    QVERIFY(notifications.spoken.constFirst() != english || expectedLanguage().isEmpty());
    QCOMPARE(ui.focused(), ui.box("txtName"));
}

void AccessibilityTest::eachCalculateIsSpokenWhereTheFocusStays_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QString>("focus");
    const QString typical = QStringLiteral("Bonus Earned $57.10");
    QTest::newRow("Enter") << "37"
                           << "12345.67"
                           << "enter" << QStringList{typical} << "txtSales";
    QTest::newRow("Enter twice, same text")
        << "37"
        << "12345.67"
        << "enter twice" << QStringList{typical, typical} << "txtSales";
    QTest::newRow("Space on Calculate") << "37"
                                        << "12345.67"
                                        << "space" << QStringList{typical} << "cmdCalculate";
    QTest::newRow("click") << "37"
                           << "12345.67"
                           << "click" << QStringList{typical} << "cmdCalculate";
    QTest::newRow("too wide to show, spoken whole")
        << "160"
        << "922337203685477"
        << "enter" << QStringList{QStringLiteral("Bonus Earned $18,446,744,073,709.54")}
        << "txtSales";
    QTest::newRow("overflow: nothing new to speak") << "40000"
                                                    << "100"
                                                    << "enter" << QStringList{} << "txtSales";
}

void AccessibilityTest::eachCalculateIsSpokenWhereTheFocusStays() {
    QFETCH(QString, hours);
    QFETCH(QString, sales);
    QFETCH(QString, how);
    QFETCH(QStringList, spoken);
    QFETCH(QString, focus);
    // The bridge reaches the accessibility bus a moment after the program has started.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs the platform's accessibility bridge (with_xvfb.sh)", 10000);
    ui.type("txtHours", hours);
    ui.type("txtSales", sales);
    const SpokenNotifications notifications;
    const MessageBoxAnswerer answers;
    if (how == QLatin1String("click")) {
        QTest::mouseClick(ui.button("cmdCalculate"), Qt::LeftButton);
    } else if (how == QLatin1String("space")) {
        ui.button("cmdCalculate")->setFocus();
        ui.key(Qt::Key_Space);
    } else {
        ui.key(Qt::Key_Return);
        if (how == QLatin1String("enter twice")) {
            ui.key(Qt::Key_Enter, Qt::KeypadModifier);
        }
    }
    // Spoken once the event loop runs, and nothing more after that.
    QTRY_COMPARE(notifications.spoken, spoken);
    QTest::qWait(100);
    QCOMPARE(notifications.spoken, spoken);
    QCOMPARE(notifications.shownInTheTurnItHid, 0);
    QTRY_COMPARE(ui.focused()->objectName(), focus);
}

void AccessibilityTest::theEmptyBonusReadsAsItsCaption() {
    // Not as its frame's caption, which Qt gives a control with no name of its own.
    QAccessibleInterface* bonus = QAccessible::queryAccessibleInterface(ui.label("lblBonus"));
    const QString caption = translated("FrmQuintell", "Bonus Earned");
    QCOMPARE(bonus->text(QAccessible::Name), caption);
    QStringList labels;
    for (const auto& [label, relation] : bonus->relations(QAccessible::Label)) {
        labels << label->text(QAccessible::Name);
    }
    QVERIFY2(labels.contains(caption), qPrintable(labels.join(", ")));
}

void AccessibilityTest::aBoxReadsAsOneTextRunToItsLastCharacter() {
    // A screen reader reads a line run by run of its text attributes. A box has none: every
    // offset, the caret's at the end too, lies in the one run that holds the whole text.
    const QList<QPair<const char*, QString>> texts{{"txtName", QStringLiteral("Wilhelmina")},
                                                   {"txtHours", QStringLiteral("40")},
                                                   {"txtSales", QStringLiteral("12345.67")},
                                                   {"txtName", QString()}};
    for (const auto& [name, text] : texts) {
        ui.box(name)->setText(text);
        QAccessibleTextInterface* read =
            QAccessible::queryAccessibleInterface(ui.box(name))->textInterface();
        QVERIFY(read != nullptr);
        const int count = read->characterCount();
        QCOMPARE(count, text.size());
        for (int offset = 0; offset <= count; ++offset) {
            int start = -2;
            int end = -2;
            QCOMPARE(read->attributes(offset, &start, &end), QString());
            QVERIFY2(start == 0 && end == count,
                     qPrintable(QStringLiteral("%1 at %2: the run is %3 to %4")
                                    .arg(text)
                                    .arg(offset)
                                    .arg(start)
                                    .arg(end)));
        }
    }
}

void AccessibilityTest::theDefaultButtonIsCalculateWhereverTheFocusIs() {
    // What a screen reader names as the window's default button, the one Enter clicks from
    // anywhere but another button. It reads that state once and is never told that it changed,
    // so it stays the same wherever the focus goes.
    ui.key(Qt::Key_Return); // Print enabled: Tab reaches every button
    // Once round the tab chain, back into the name.
    for (int step = 0; step < 8; ++step) {
        QStringList defaults;
        for (const char* name : {"cmdCalculate", "cmdClear", "cmdPrint", "cmdExit"}) {
            if (QAccessible::queryAccessibleInterface(ui.button(name))->state().defaultButton) {
                defaults << QString::fromLatin1(name);
            }
        }
        QVERIFY2(defaults == QStringList{QStringLiteral("cmdCalculate")},
                 qPrintable(QStringLiteral("focus in %1, default: %2")
                                .arg(ui.focused()->objectName(), defaults.join(", "))));
        ui.key(Qt::Key_Tab);
    }
    QCOMPARE(ui.focused(), ui.box("txtHours"));
}

int main(int argc, char* argv[]) {
    avoidTextInputWithoutASeat(); // as the program does before its application starts
    QApplication app(argc, argv);
    AccessibilityTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "accessibility_test.moc"
