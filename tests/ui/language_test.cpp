/*
 * Checks which translation is chosen from an ordered list of language names when five are on
 * offer, then that the translations built into the program are the ones the build names. The _data
 * slot fills the table that Qt Test feeds to the slot of the same name, one run for each row, so
 * column names and types must agree between the two.
 */
#include <QtTest>

#include "window/language.h"

// Which translation the program speaks for a user's language settings, as Qt reads them.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void chooseTranslation_data();
    void chooseTranslation();
    void everyShippedTranslationIsBuiltIn();
};

void LanguageTest::chooseTranslation_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    // As QLocale::uiLanguages() gives them for LANGUAGE or LC_ALL, LC_MESSAGES, LANG.
    QTest::newRow("German in Germany") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("German in Austria, by its language") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << "fr";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    // A plain "pt" must not fall to pt_BR; the empty string means that no translation is used.
    QTest::newRow("European Portuguese: no translation of its own")
        << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN";
    QTest::newRow("Traditional Chinese is not the simplified")
        << QStringList{"zh-TW", "zh-Hant-TW", "zh"} << "";
    QTest::newRow("Hebrew: none") << QStringList{"he-IL", "he-Hebr-IL", "he"} << "";
    QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG", "ar-Arab-EG", "ar"} << "ar";
    QTest::newRow("LANGUAGE's first that fits") << QStringList{"he", "fr", "de"} << "fr";
    // English is not among the five on offer, yet it ends the search: the "de" behind it is not
    // reached.
    QTest::newRow("English first wins over a translation") << QStringList{"en-GB", "de"} << "";
    // The result is spelled as in the offered list, not as in the request.
    QTest::newRow("names in any case, with underscores") << QStringList{"PT_br"} << "pt_BR";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing set") << QStringList{} << "";
}

void LanguageTest::chooseTranslation() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    // Without the leading :: the name would find this slot, which takes no arguments.
    QCOMPARE(::chooseTranslation(uiLanguages, {"de", "fr", "pt_BR", "zh_CN", "ar"}), chosen);
}

void LanguageTest::everyShippedTranslationIsBuiltIn() {
    // The program offers the languages the build made translations of, and only those.
    QStringList shipped = shippedTranslations();
    // Lists compare element by element, so both are sorted first; a missing, extra or doubled name
    // still fails.
    shipped.sort();
    // split() keeps empty parts, so a doubled space in the macro would add an empty name and fail
    // the comparison.
    QStringList built = QString::fromUtf8(QUINTELL_TEST_LANGUAGES).split(QLatin1Char(' '));
    built.sort();
    QCOMPARE(shipped, built);
}

QTEST_GUILESS_MAIN(LanguageTest)
#include "language_test.moc"
