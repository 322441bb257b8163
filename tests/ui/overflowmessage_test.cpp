/*
 * Compares the text made from an overflow error with the whole expected sentence, which varies
 * with the value concerned and with whether the upper bound is itself accepted. Each row carries a
 * function to run rather than an error, so real calculations and hand-made errors pass through the
 * same try block. The last test takes the two bounds out of a message and feeds them back to the
 * parser.
 */
#include <functional>

#include <QtTest>

#include "calc/calc.h"
#include "window/overflowmessage.h"

namespace {

// A bound as the message writes it: as it is typed, isolated left to right.
QString typed(const char* figure) {
    // U+2066 opens a left-to-right isolate and U+2069 closes it, so a minus sign stays in front of
    // its digits even within right-to-left text.
    return QChar(0x2066) + QString::fromLatin1(figure) + QChar(0x2069);
}

// The bounds of a message, as written, in order.
QStringList boundsIn(const QString& message) {
    QStringList bounds;
    // The group captures the figure without its marks. As it cannot run past a closing mark, two
    // bounds in one message give two entries, not one long match.
    static const QRegularExpression isolated(QStringLiteral("\u2066([^\u2069]*)\u2069"));
    for (auto match = isolated.globalMatch(message); match.hasNext();) {
        bounds.append(match.next().captured(1));
    }
    return bounds;
}

} // namespace

// The window's words for each overflow of the calculation, from the error the calculation throws.
class OverflowMessageTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheValueAndItsRange_data() {
        QTest::addColumn<std::function<void()>>("step");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* tag, std::function<void()> step, const QString& message) {
            QTest::newRow(tag) << std::move(step) << message;
        };
        const auto overflow = [](calc::OverflowSubject subject, calc::AcceptedRange range) {
            // Captured by value: the step runs in the test slot after this function has returned,
            // when references to its locals would dangle.
            return [subject, range] { throw calc::OverflowError(subject, range); };
        };
        const calc::Currency most = calc::Currency::fromUnits(calc::currencyRange.highest);
        // The bounds lie half an hour outside the 16-bit range because rounding comes first:
        // -32768.5 goes to the even -32768 and fits, while 32767.5 goes to the even 32768 and does
        // not. Hence "at least" for one and "less than" for the other.
        row(
            "hours", [] { (void)calc::hoursFromText("40000"); },
            QStringLiteral("The hours worked must be at least %1 and less than %2. Hours are "
                           "rounded to the whole hour, a half hour to the even one.")
                .arg(typed("-32768.5"), typed("32767.5")));
        // These bounds are narrower than those of the money rows below, by 0.0183 at the bottom
        // and 0.0182 at the top, so the two pairs are not interchangeable.
        row(
            "sales", [] { (void)calc::salesFromText("1e15"); },
            QStringLiteral("The store sales must lie between %1 and %2.")
                .arg(typed("-922337203685477.5625"), typed("922337203685477.5625")));
        row(
            "bonus", [most] { (void)calc::bonus(32767, most); },
            QStringLiteral("The bonus is too large to be shown as money: it must lie between %1 "
                           "and %2.")
                .arg(typed("-922337203685477.5808"), typed("922337203685477.5807")));
        row(
            "other amount", [most] { (void)calc::multiply(most, most); },
            QStringLiteral("An amount in the calculation is too large to be kept as money: it "
                           "must lie between %1 and %2.")
                .arg(typed("-922337203685477.5808"), typed("922337203685477.5807")));
        // Ranges count ten-thousandths: -12'340'000 is written as -1234, without trailing zeros.
        // The false excludes the upper bound, which turns "lie between" into "at least" and "less
        // than".
        row("whole bounds, upper excluded",
            overflow(calc::OverflowSubject::Sales, {-12'340'000, 56'780'000, false}),
            QStringLiteral("The store sales must be at least %1 and less than %2.")
                .arg(typed("-1234"), typed("5678")));
        row("hours, both included", overflow(calc::OverflowSubject::Hours, {0, 10'000'000, true}),
            QStringLiteral("The hours worked must lie between %1 and %2. Hours are rounded to the "
                           "whole hour, a half hour to the even one.")
                .arg(typed("0"), typed("1000")));
        // -5'000 is -0.5: the sign has to survive a whole part of zero.
        row("bonus, upper excluded", overflow(calc::OverflowSubject::Bonus, {-5'000, 5'000, false}),
            QStringLiteral("The bonus is too large to be shown as money: it must be at least %1 "
                           "and less than %2.")
                .arg(typed("-0.5"), typed("0.5")));
        // 10'001 is 1.0001: the zeros between the point and the last digit have to be kept.
        row("other amount, upper excluded",
            overflow(calc::OverflowSubject::Money, {1, 10'001, false}),
            QStringLiteral("An amount in the calculation is too large to be kept as money: it "
                           "must be at least %1 and less than %2.")
                .arg(typed("0.0001"), typed("1.0001")));
    }

    void namesTheValueAndItsRange() {
        QFETCH(std::function<void()>, step);
        QFETCH(QString, message);
        try {
            step();
            // Without this a step that throws nothing would pass, since the only comparison stands
            // in the handler.
            QFAIL("no overflow");
        } catch (const calc::OverflowError& error) {
            QCOMPARE(OverflowMessage::text(error), message);
        }
    }

    // The hours' bounds as the message writes them, typed into the box: the lowest is read, the
    // first too high overflows again.
    void theBoundsAsWrittenCanBeTyped() {
        try {
            (void)calc::hoursFromText("-40000");
            QFAIL("no overflow");
        } catch (const calc::OverflowError& error) {
            const QStringList bounds = boundsIn(OverflowMessage::text(error));
            // A mismatch leaves the slot here, so at(0) and at(1) are reached only when both
            // bounds were found.
            QCOMPARE(bounds.size(), 2);
            QCOMPARE(calc::hoursFromText(bounds.at(0).toStdString()), std::int16_t{-32768});
            QVERIFY_THROWS_EXCEPTION(calc::OverflowError,
                                     (void)calc::hoursFromText(bounds.at(1).toStdString()));
        }
    }
};

QTEST_APPLESS_MAIN(OverflowMessageTest)
#include "overflowmessage_test.moc"
