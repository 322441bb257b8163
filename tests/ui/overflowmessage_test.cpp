#include <functional>

#include <QtTest>

#include "calc/calc.h"
#include "window/overflowmessage.h"

// The window's words for each overflow of the calculation, from the error the calculation throws.
class OverflowMessageTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheValueAndItsRange_data() {
        QTest::addColumn<std::function<void()>>("step");
        QTest::addColumn<QString>("message");
        const calc::Currency most = calc::Currency::fromUnits(calc::currencyRange.highest);
        QTest::newRow("hours") << std::function<void()>([] { (void)calc::hoursFromText("40000"); })
                               << QStringLiteral(
                                      "The hours worked must lie from -32,768.5 to below "
                                      "32,767.5: they are rounded to whole hours, a half to the "
                                      "even hour.");
        QTest::newRow("sales") << std::function<void()>([] { (void)calc::salesFromText("1e15"); })
                               << QStringLiteral("The store sales must lie between "
                                                 "-922,337,203,685,477.5625 and "
                                                 "922,337,203,685,477.5625.");
        QTest::newRow("bonus") << std::function<void()>([most] { (void)calc::bonus(32767, most); })
                               << QStringLiteral("The bonus is too large for a money value: it "
                                                 "must lie between -922,337,203,685,477.5808 and "
                                                 "922,337,203,685,477.5807.");
        QTest::newRow("other amount")
            << std::function<void()>([most] { (void)calc::multiply(most, most); })
            << QStringLiteral("The amount is too large for a money value: it must lie between "
                              "-922,337,203,685,477.5808 and 922,337,203,685,477.5807.");
        QTest::newRow("whole bounds, excluded") << std::function<void()>([] {
            throw calc::OverflowError(calc::OverflowSubject::Sales,
                                      {-12'340'000, 56'780'000, false});
        }) << QStringLiteral("The store sales must lie from -1,234 to below 5,678.");
    }

    void namesTheValueAndItsRange() {
        QFETCH(std::function<void()>, step);
        QFETCH(QString, message);
        try {
            step();
            QFAIL("no overflow");
        } catch (const calc::OverflowError& error) {
            QCOMPARE(OverflowMessage::text(error), message);
        }
    }
};

QTEST_APPLESS_MAIN(OverflowMessageTest)
#include "overflowmessage_test.moc"
