#include <variant>

#include <QtTest>

#include "calc/bonus.h"
#include "calc/money_format.h"
#include "calc/money_writer.h"
#include "window/calculation.h"

namespace {

// Money conventions built by hand, so that no row depends on the locales a machine has.
calc::MoneyFormat dollars() {
    calc::MoneyFormat format;
    format.currencySymbol = "$";
    format.groupSeparator = ",";
    format.groupSizes = {3};
    return format;
}

calc::MoneyFormat euros() {
    calc::MoneyFormat format;
    format.currencySymbol = "\u20ac";
    format.decimalSeparator = ",";
    format.groupSeparator = ".";
    format.groupSizes = {3};
    format.positive = {false, calc::SymbolSpacing::SymbolAndNumber, calc::SignPosition::BeforeAll,
                       ""};
    format.negative = {false, calc::SymbolSpacing::SymbolAndNumber, calc::SignPosition::BeforeAll,
                       "-"};
    return format;
}

// The captions of the bonus, the hours and the sales, which the spoken sentence names them by.
CalculationInput typed(const QString& hours, const QString& sales, bool inGerman) {
    if (inGerman) {
        return {hours,
                sales,
                QStringLiteral("Erzielte Pr\u00e4mie"),
                QStringLiteral("Gearbeitete Stunden"),
                QStringLiteral("Umsatz")};
    }
    return {hours,
            sales,
            QStringLiteral("Bonus Earned"),
            QStringLiteral("Hours Worked"),
            QStringLiteral("Store Sales")};
}

} // namespace

// What a Calculate shows and speaks, from the typed texts, the captions and the money conventions:
// the bonus text, the read-as note of each figure not read whole, and the sentence a screen reader
// hears; or, where a value is too large, the message alone.
class CalculationTest : public QObject {
    Q_OBJECT

private slots:
    void whatCalculateShowsAndSpeaks_data() {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("sales");
        QTest::addColumn<bool>("inGerman"); // German captions, locale and money, or English ones
        QTest::addColumn<QString>("bonus");
        QTest::addColumn<QString>("hoursNote");
        QTest::addColumn<QString>("salesNote");
        QTest::addColumn<QString>("spoken");
        const auto row = [](const char* tag, const char* hours, const char* sales, bool inGerman,
                            const char* bonus, const char* hoursNote, const char* salesNote,
                            const char* spoken) {
            QTest::newRow(tag) << QString::fromUtf8(hours) << QString::fromUtf8(sales) << inGerman
                               << QString::fromUtf8(bonus) << QString::fromUtf8(hoursNote)
                               << QString::fromUtf8(salesNote) << QString::fromUtf8(spoken);
        };
        row("both read whole", "37", "12345.67", false, "$57.10", "", "", "Bonus Earned $57.10");
        row("a full month", "160", "12345.67", false, "$246.91", "", "", "Bonus Earned $246.91");
        row("grouped sales read as 12", "37", "12,345.67", false, "$0.06", "",
            "Read as 12: the comma ends the number", "Bonus Earned $0.06. Store Sales read as 12.");
        // Hours 7.5 round to 8, half to even: 246.9134 * 8 / 160 = 12.34567.
        // The note writes the number as the rule read it, with its period, whatever the locale.
        row("German: the money in German, the note's number as read", "7.5h", "12345.67", true,
            "12,35 \u20ac", "Read as 7.5: \u201ch\u201d ends the number", "",
            "Erzielte Pr\u00e4mie 12,35 \u20ac. Gearbeitete Stunden read as 7.5.");
        row("a tiny figure as a plain decimal", "37", "5e-7x", false, "$0.00", "",
            "Read as 0.0000005: \u201cx\u201d ends the number",
            "Bonus Earned $0.00. Store Sales read as 0.0000005.");
        row("both boxes noted, hours first", "", "abc", false, "$0.00",
            "Read as 0: the box is empty", "Read as 0: a number cannot start with \u201ca\u201d",
            "Bonus Earned $0.00. Hours Worked read as 0. Store Sales read as 0.");
        row("a negative bonus", "-40", "100", false, "-$0.50", "", "", "Bonus Earned -$0.50");
    }

    void whatCalculateShowsAndSpeaks() {
        QFETCH(QString, hours);
        QFETCH(QString, sales);
        QFETCH(bool, inGerman);
        QFETCH(QString, bonus);
        QFETCH(QString, hoursNote);
        QFETCH(QString, salesNote);
        QFETCH(QString, spoken);
        const calc::MoneyWriter writer(inGerman ? euros() : dollars(), calc::bonusTextOptions);
        const CalculationOutcome outcome =
            Calculation::outcome(typed(hours, sales, inGerman), writer);
        if (const auto* refused = std::get_if<CalculationRefused>(&outcome)) {
            QFAIL(qPrintable(refused->message));
        }
        const auto& shown = std::get<CalculationShown>(outcome);
        QCOMPARE(shown.bonus, bonus);
        QCOMPARE(shown.hoursNote.isEmpty() ? QString() : shown.hoursNote.text(), hoursNote);
        QCOMPARE(shown.salesNote.isEmpty() ? QString() : shown.salesNote.text(), salesNote);
        QCOMPARE(shown.spoken, spoken);
    }

    // A value too large stops the Calculate with the message that names it; the hours are read
    // first, so hours and sales both too large name the hours.
    void aValueTooLargeGivesItsMessageAlone_data() {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("sales");
        QTest::addColumn<QString>("message");
        QTest::newRow("hours, and sales too") << QStringLiteral("40000") << QStringLiteral("1e20")
                                              << QStringLiteral("The hours worked must be at least");
        QTest::newRow("hours, half up to 32768")
            << QStringLiteral("32767.5") << QStringLiteral("100")
            << QStringLiteral("The hours worked must be at least");
        QTest::newRow("sales") << QStringLiteral("40") << QStringLiteral("1e15")
                               << QStringLiteral("The store sales must lie");
        QTest::newRow("bonus") << QStringLiteral("32767") << QStringLiteral("900000000000000")
                               << QStringLiteral("The bonus is too large");
    }

    void aValueTooLargeGivesItsMessageAlone() {
        QFETCH(QString, hours);
        QFETCH(QString, sales);
        QFETCH(QString, message);
        const calc::MoneyWriter writer(dollars(), calc::bonusTextOptions);
        const CalculationOutcome outcome = Calculation::outcome(typed(hours, sales, false), writer);
        const auto* refused = std::get_if<CalculationRefused>(&outcome);
        QVERIFY2(refused != nullptr, "the Calculate was not refused");
        QVERIFY2(refused->message.startsWith(message), qPrintable(refused->message));
    }
};

QTEST_GUILESS_MAIN(CalculationTest)
#include "calculation_test.moc"
