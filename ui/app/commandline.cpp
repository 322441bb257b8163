#include "app/commandline.h"

#include <utility>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QKeySequence>

#include "window/keynames.h"

namespace {

// The options Qt's application objects and its X11 and Wayland platforms read from the command
// line. They are declared only so the parser lets them through; Qt takes them out of argv itself.
const char* const qtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "display",
    "geometry",
    "title",
    "icon",
    "name",
    "visual",
    "style",
    "stylesheet",
    "qmljsdebugger",
    "fontengine",
    "dialogs",
};
const char* const qtFlags[] = {"reverse", "testability", "widgetcount", "nograb", "dograb", "sync"};

struct Words {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

QString usage() {
    // The keys as the window has them in this language and the keyboard names them.
    const QString printKey =
        keyName(QKeySequence::mnemonic(QCoreApplication::translate("FrmQuintell", "&Print")));
    const QString quitKey = keyName(QKeySequence(Qt::CTRL | Qt::Key_Q));
    //: The usage that --help prints. The option names stay as they are; %1 is the Enter key, %2
    //: the Esc key, %3 the access key of Print and %4 the Quit key, as Qt names them.
    return Words::tr("Usage: quintell [-h|--help] [--version] [Qt options]\n"
                     "Works out an employee's bonus from the hours worked and the store's sales.\n"
                     "\n"
                     "  -h, --help  show this help and exit\n"
                     "  --version   show the version and exit\n"
                     "\n"
                     "Qt's own options, such as -platform, -style and -display, are passed on to "
                     "Qt.\n"
                     "In the window: %1 calculates, %2 clears, %3 prints, %4 quits.\n")
        .arg(enterKeyName(), escapeKeyName(), printKey, quitKey);
}

// The answer of a command line that ends before the window opens.
CommandLine ending(CommandLine::Action action, QString text) {
    CommandLine commandLine;
    commandLine.action = action;
    commandLine.text = std::move(text);
    return commandLine;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words: "-style" is one option, not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        return ending(Action::Refuse,
                      Words::tr("quintell: %1 Try 'quintell --help'.\n").arg(parser.errorText()));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return ending(Action::Refuse,
                      Words::tr("quintell: Unexpected argument '%1'. Try 'quintell --help'.\n")
                          .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) {
        return ending(Action::ShowHelp, usage());
    }
    if (parser.isSet(version)) {
        return ending(Action::ShowVersion, QStringLiteral(QUINTELL_NAME " " QUINTELL_VERSION "\n"));
    }
    CommandLine run;
    run.platform = parser.value(QStringLiteral("platform"));
    run.display = parser.value(QStringLiteral("display"));
    run.styleSheet = parser.value(QStringLiteral("stylesheet"));
    return run;
}
