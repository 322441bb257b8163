/*
 * Checks how a default printer is chosen from five inputs: two environment values, the contents of
 * two options files and a user id. The table test hands them over in a PrinterChoiceSources, so
 * its rows do not depend on the machine's own settings. The last test covers the step before, in
 * which ofThisProcess() collects the same inputs from the running process; it needs a prepared
 * environment and skips itself otherwise.
 */
#include <unistd.h>

#include <QtTest>

#include "print/cups/defaultprintername.h"

// The user's choice of default printer, from what the environment, the user's and the system's
// lpoptions files and the user's id say, as CUPS's own lp reads them.
class DefaultPrinterNameTest : public QObject {
    Q_OBJECT

private slots:
    void theUsersChoiceFollowsCupsRule_data();
    void theUsersChoiceFollowsCupsRule();
    void theSourcesAreReadWhereCupsKeepsThem();
};

void DefaultPrinterNameTest::theUsersChoiceFollowsCupsRule_data() {
    QTest::addColumn<QString>("lpdest");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QByteArray>("userOptions");
    QTest::addColumn<QByteArray>("systemOptions");
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QString>("chosen");
    const uint user = 1000;
    const uint root = 0;
    const QByteArray noFile;
    const auto row = [](const char* tag, const char* lpdest, const char* printer,
                        const QByteArray& userOptions, const QByteArray& systemOptions, uint uid,
                        const char* chosen) {
        // The values must follow the order and types of the columns added above, as Qt Test checks
        // each one against its column.
        QTest::newRow(tag) << QString::fromUtf8(lpdest) << QString::fromUtf8(printer) << userOptions
                           << systemOptions << uid << QString::fromUtf8(chosen);
    };
    const QByteArray userFile("Default mine\n");
    const QByteArray systemFile("Default office\n");

    row("nothing chosen: the print service's default", "", "", noFile, noFile, user, "");
    row("LPDEST", "front", "", noFile, noFile, user, "front");
    row("PRINTER", "", "back", noFile, noFile, user, "back");
    row("LPDEST before PRINTER", "front", "back", noFile, noFile, user, "front");
    // Here "lp" in PRINTER counts as unset, and with no file to turn to the result is empty. The
    // next row shows that the search goes on to the files.
    row("PRINTER's placeholder lp is no choice", "", "lp", noFile, noFile, user, "");
    row("past the placeholder, the files", "", "lp", userFile, systemFile, user, "mine");
    row("the placeholder is PRINTER's only", "lp", "", noFile, noFile, user, "lp");
    // The name is cut at the slash. The Default line gets the same cut further down, where
    // "mine/duplex" gives "mine".
    row("an instance prints on its queue", "front/draft", "", noFile, noFile, user, "front");
    row("blanks around a name", " front ", "", noFile, noFile, user, "front");
    row("the environment before the files", "", "back", userFile, systemFile, user, "back");
    row("the user's file", "", "", userFile, noFile, user, "mine");
    row("the user's file before the system's", "", "", userFile, systemFile, user, "mine");
    row("the system's file", "", "", noFile, systemFile, user, "office");
    // A Dest line only holds options for a printer and chooses none, so the search moves on to the
    // system's file.
    row("a user's file that chooses none", "", "", "Dest mine sides=two-sided\n", systemFile, user,
        "office");
    // For user id 0 the user's file is passed over: "mine" loses to "office" here and, in the next
    // row, to no choice at all.
    row("root's settings are the system's", "", "", userFile, systemFile, root, "office");
    row("root without the system's choice", "", "", userFile, noFile, root, "");
    row("root's environment still counts", "front", "", userFile, systemFile, root, "front");
    // The lines lpoptions writes: "Dest" lines for each printer's options, one "Default" line.
    row("the Default line among Dest lines", "", "",
        "Dest front/draft print-quality=3\nDefault mine/duplex sides=two-sided-long-edge\n"
        "Dest mine media=a4\n",
        noFile, user, "mine");
    row("the keyword in any case", "", "", "default mine\n", noFile, user, "mine");
    row("the first Default line", "", "", "Default mine\nDefault other\n", noFile, user, "mine");
    // The carriage return before each newline must not end up in the name, or the result would be
    // "mine\r".
    row("a file written on another system", "", "", "Dest x\r\nDefault mine\r\n", noFile, user,
        "mine");
    // The last line counts even when no newline closes it.
    row("no line but the Default one", "", "", "Default mine", noFile, user, "mine");
}

void DefaultPrinterNameTest::theUsersChoiceFollowsCupsRule() {
    QFETCH(QString, lpdest);
    QFETCH(QString, printer);
    QFETCH(QByteArray, userOptions);
    QFETCH(QByteArray, systemOptions);
    QFETCH(uint, uid);
    QFETCH(QString, chosen);
    PrinterChoiceSources sources;
    sources.lpdest = lpdest;
    sources.printer = printer;
    sources.userOptions = userOptions;
    sources.systemOptions = systemOptions;
    sources.uid = uid;
    QCOMPARE(defaultPrinterName(sources), chosen);
}

void DefaultPrinterNameTest::theSourcesAreReadWhereCupsKeepsThem() {
    // Run with HOME and CUPS_SERVERROOT naming folders whose lpoptions files say which they are.
    if (qEnvironmentVariable("QUINTELL_TEST_LPOPTIONS") != QLatin1String("set")) {
        // Without the prepared folders the process would read the settings of whoever runs the
        // test, and the comparisons below would depend on them.
        QSKIP("runs with the lpoptions files the test's CMake entry writes only");
    }
    const PrinterChoiceSources sources = PrinterChoiceSources::ofThisProcess();
    // All four texts differ, so a value taken from the wrong source shows up.
    QCOMPARE(sources.lpdest, QStringLiteral("front"));
    QCOMPARE(sources.printer, QStringLiteral("back"));
    // The newline is part of the expected value: file contents are handed on as they are, and the
    // Default line is picked out later, in defaultPrinterName().
    QCOMPARE(sources.userOptions, QByteArray("Default the-users-own\n"));
    QCOMPARE(sources.systemOptions, QByteArray("Default the-systems\n"));
    // The real user id is expected, not the effective one, which can differ in a set-user-id
    // program.
    QCOMPARE(sources.uid, getuid());
}

QTEST_APPLESS_MAIN(DefaultPrinterNameTest)
#include "defaultprintername_test.moc"
