/*
 * Checks how a list of arguments becomes an action, an exit status, a text and a platform name.
 * The data function fills a table, and Qt Test runs the test function once for each row, fetching
 * the columns by name, so names and types must agree in both. Arguments go in as a plain list, so
 * no row depends on how the test program itself was started.
 */
#include <QtTest>

#include "app/commandline.h"

// The command line as the program reads it before it opens any window.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

using Action = CommandLine::Action;

void CommandLineTest::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("textStart"); // what the text starts with
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("platform"); // what Qt is asked for, for Run

    const QString usage = QStringLiteral("Usage: quintell ");
    const QString version = QStringLiteral("Quintell 1.00\n");
    // Puts the program's name first, as in a real argument list, so {"-h"} is parsed as
    // {"quintell", "-h"}. A row that gives no platform expects an empty one.
    auto row = [](const char* name, QStringList arguments, Action action, int status,
                  QString textStart, int lines, QString platform = QString()) {
        arguments.prepend(QStringLiteral("quintell"));
        QTest::newRow(name) << arguments << action << status << textStart << lines << platform;
    };
    row("nothing", {}, Action::Run, 0, QString(), 0);
    row("help", {"--help"}, Action::ShowHelp, 0, usage, 8);
    row("h is help", {"-h"}, Action::ShowHelp, 0, usage, 8);
    row("version", {"--version"}, Action::ShowVersion, 0, version, 1);
    // The version option comes first here, so the result cannot come from taking the first option
    // found.
    row("help wins over version", {"--version", "--help"}, Action::ShowHelp, 0, usage, 8);
    // The platform column stays empty although one is given: it is expected only when the program
    // is to run.
    row("Qt options before help", {"-platform", "offscreen", "-style=fusion", "--help"},
        Action::ShowHelp, 0, usage, 8);
    // Values such as ":3" and "payroll" must be consumed with their options, or they would be
    // refused as plain arguments.
    row("Qt options alone",
        {"-platform", "xcb", "-display", ":3", "-style", "fusion", "-reverse", "--platformtheme",
         "gtk3", "-qwindowgeometry", "300x400+0+0", "-name", "payroll", "-session", "abc"},
        Action::Run, 0, QString(), 0, QStringLiteral("xcb"));
    row("platform list in double-dash form", {"--platform=wayland;xcb"}, Action::Run, 0, QString(),
        0, QStringLiteral("wayland;xcb"));
    row("Qt option in double-dash form with a value", {"--style=fusion", "--version"},
        Action::ShowVersion, 0, version, 1);
    row("unknown long option", {"--bogus"}, Action::Refuse, 2,
        QStringLiteral("quintell: Unknown option 'bogus'."), 1);
    row("unknown single-dash option", {"-x"}, Action::Refuse, 2,
        QStringLiteral("quintell: Unknown option 'x'."), 1);
    row("unknown option beside help", {"--help", "--bogus"}, Action::Refuse, 2,
        QStringLiteral("quintell: Unknown option 'bogus'."), 1);
    row("Qt option missing its value", {"-platform"}, Action::Refuse, 2,
        QStringLiteral("quintell: Missing value after '-platform'."), 1);
    row("plain argument", {"hours.txt"}, Action::Refuse, 2,
        QStringLiteral("quintell: Unexpected argument 'hours.txt'."), 1);
    // Only the prefix is pinned; the rest of the message is left open.
    row("help takes no value", {"--help=yes"}, Action::Refuse, 2, QStringLiteral("quintell: "), 1);
}

void CommandLineTest::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(int, exitStatus);
    QFETCH(QString, textStart);
    QFETCH(int, lines);
    QFETCH(QString, platform);

    const CommandLine commandLine = CommandLine::parse(arguments);
    QCOMPARE(commandLine.action, action);
    QCOMPARE(commandLine.exitStatus(), exitStatus);
    // An empty start matches any text, so for Run rows this proves nothing.
    QVERIFY2(commandLine.text.startsWith(textStart), qPrintable(commandLine.text));
    QCOMPARE(commandLine.text.count(QLatin1Char('\n')), lines);
    QCOMPARE(commandLine.platform, platform);
    // With a count of 1, a final line break also means the text is exactly one line.
    if (action != Action::Run) {
        QVERIFY(commandLine.text.endsWith(QLatin1Char('\n')));
    }
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
