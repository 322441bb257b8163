#include <QAccessible>
#include <QClipboard>
#include <QHash>
#include <QImage>

#include "windowdriver.h"

namespace {

// How far a control's text stands out from its background: the largest distance, summed over red,
// green and blue, of any pixel's colour from the colour most of its pixels have. The darkest (or,
// on a dark palette, the lightest) pixel of a glyph decides it, whatever the antialiasing.
int inkContrast(QWidget* control) {
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    int contrast = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
        contrast = std::max(contrast, std::abs(qRed(c) - qRed(background)) +
                                          std::abs(qGreen(c) - qGreen(background)) +
                                          std::abs(qBlue(c) - qBlue(background)));
    }
    return contrast;
}

QString accessibleDescription(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Description);
}

} // namespace

// After a Calculate, the bonus belongs to the name and figures it was worked out with. Once one of
// them changes, the window must not print the new ones beside the old bonus: Print waits for the
// next Calculate, and the bonus, still shown, looks and reads as not theirs. Run under every
// platform theme, as the look is the theme's.
class OutOfDateTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        const QString failure = ui.open();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    void cleanup() { ui.close(); }

    void anEditAfterCalculateHoldsPrintAndDimsTheBonus_data();
    void anEditAfterCalculateHoldsPrintAndDimsTheBonus();
    void newFiguresAreNeverPrintedWithTheOldBonus();
    void clearLeavesTheBonusItKeepsDimmed();
    void aRefusedCalculateLeavesTheBonusOutOfDate();

private:
    // Calculates the example and checks the bonus shows as current; gives its contrast.
    int calculateAliceExample() {
        ui.type("txtName", QStringLiteral("Alice Example"));
        ui.type("txtHours", QStringLiteral("37"));
        ui.type("txtSales", QStringLiteral("12345.67"));
        ui.key(Qt::Key_Return);
        expectCurrent(QStringLiteral("$57.10"));
        return inkContrast(ui.label("lblBonus"));
    }

    void expectCurrent(const QString& bonus) {
        QCOMPARE(ui.label("lblBonus")->text(), bonus);
        QVERIFY(ui.button("cmdPrint")->isEnabled());
        QCOMPARE(accessibleDescription(ui.label("lblBonus")), QString());
    }

    // The bonus still shows `bonus`, dimmed against `currentContrast`, and says to press
    // Calculate; Print cannot be used.
    void expectOutOfDate(const QString& bonus, int currentContrast) {
        QCOMPARE(ui.label("lblBonus")->text(), bonus);
        QVERIFY(!ui.button("cmdPrint")->isEnabled());
        const QString description = accessibleDescription(ui.label("lblBonus"));
        const QString calculate = ui.button("cmdCalculate")->text().remove(QLatin1Char('&'));
        QVERIFY2(description.contains(calculate), qPrintable(description));
        QVERIFY2(ui.label("lblBonus")->toolTip().contains(calculate),
                 qPrintable(ui.label("lblBonus")->toolTip()));
        // Dimmed, and still there to read.
        const int contrast = inkContrast(ui.label("lblBonus"));
        QVERIFY2(contrast * 10 <= currentContrast * 8 && contrast * 5 >= currentContrast,
                 qPrintable(QStringLiteral("contrast %1 out of date, %2 current")
                                .arg(contrast)
                                .arg(currentContrast)));
    }

    WindowDriver ui;
};

void OutOfDateTest::anEditAfterCalculateHoldsPrintAndDimsTheBonus_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("edit");
    for (const char* box : {"txtName", "txtHours", "txtSales"}) {
        for (const char* edit : {"type", "erase", "paste"}) {
            QTest::addRow("%s, %s", box, edit)
                << QString::fromLatin1(box) << QString::fromLatin1(edit);
        }
    }
}

void OutOfDateTest::anEditAfterCalculateHoldsPrintAndDimsTheBonus() {
    QFETCH(QString, box);
    QFETCH(QString, edit);
    const int current = calculateAliceExample();
    QVERIFY2(current > 0, "the bonus shows no text");
    QLineEdit* edited = ui.box(qPrintable(box));
    edited->setFocus();
    ui.key(Qt::Key_End);
    if (edit == QLatin1String("type")) {
        QTest::keyClicks(edited, QStringLiteral("0"));
    } else if (edit == QLatin1String("erase")) {
        ui.key(Qt::Key_Backspace);
    } else {
        QGuiApplication::clipboard()->setText(QStringLiteral("9"));
        ui.key(Qt::Key_V, Qt::ControlModifier);
    }
    QVERIFY(edited->isModified());
    expectOutOfDate(QStringLiteral("$57.10"), current);
    // Enter calculates the figures now typed; the bonus is theirs again.
    ui.key(Qt::Key_Return);
    QVERIFY(ui.button("cmdPrint")->isEnabled());
    QCOMPARE(accessibleDescription(ui.label("lblBonus")), QString());
    // As dark as a current bonus; its digits are others now, so not to the pixel.
    const int again = inkContrast(ui.label("lblBonus"));
    QVERIFY2(again * 10 >= current * 9,
             qPrintable(QStringLiteral("contrast %1 again, %2 before").arg(again).arg(current)));
}

void OutOfDateTest::newFiguresAreNeverPrintedWithTheOldBonus() {
    // Another employee's name and hours over the last one's, and Print at once: with no print
    // module beside this test program, a Print would say so.
    const int current = calculateAliceExample();
    ui.box("txtName")->selectAll();
    ui.type("txtName", QStringLiteral("Bob Other"));
    ui.box("txtHours")->selectAll();
    ui.type("txtHours", QStringLiteral("160"));
    const MessageBoxAnswerer answers;
    ui.key(Qt::Key_P, Qt::AltModifier);
    QTest::qWait(500);
    QCOMPARE(answers.text, QString());
    expectOutOfDate(QStringLiteral("$57.10"), current);
    ui.key(Qt::Key_Return);
    expectCurrent(QStringLiteral("$246.91"));
}

void OutOfDateTest::clearLeavesTheBonusItKeepsDimmed() {
    // Clear keeps the sales and the bonus for the next employee; the bonus is not that employee's.
    const int current = calculateAliceExample();
    ui.key(Qt::Key_Escape);
    QCOMPARE(ui.box("txtName")->text(), QString());
    QCOMPARE(ui.box("txtHours")->text(), QString());
    QCOMPARE(ui.box("txtSales")->text(), QStringLiteral("12345.67"));
    QCOMPARE(ui.focused(), ui.box("txtName"));
    expectOutOfDate(QStringLiteral("$57.10"), current);
    ui.key(Qt::Key_Return);
    expectCurrent(QStringLiteral("$0.00"));
}

void OutOfDateTest::aRefusedCalculateLeavesTheBonusOutOfDate() {
    const int current = calculateAliceExample();
    ui.box("txtHours")->selectAll();
    ui.type("txtHours", QStringLiteral("40000"));
    const MessageBoxAnswerer answers;
    ui.key(Qt::Key_Return);
    QVERIFY2(answers.text.contains(QStringLiteral("hours"), Qt::CaseInsensitive),
             qPrintable(answers.text));
    expectOutOfDate(QStringLiteral("$57.10"), current);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    OutOfDateTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "outofdate_test.moc"
