#include "app/startup.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>

#include "app/commandline.h"
#include "window/frmquintell.h"
#include "window/language.h"
#include "app/seatlesswayland.h"

namespace {

// Qt ends the process with abort() when no platform plugin can start, typically for want of a
// display. While the application starts, its messages are held back: once the window system is
// open they are passed on as they came; when it cannot open, they give way to one line that says
// why, in Qt's own words, and a plain exit status.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;
QString platformAskedFor; // by -platform or QT_QPA_PLATFORM; empty where Qt picks its own

// Start-up speaks before the application object exists, and with it the translations.
QString early(const char* text) {
    return translateEarly("Startup", text);
}

// What Qt said while it started, on one line: its reason for not opening a window.
QString qtsReason(const QString& fatalText) {
    QStringList said;
    for (const HeldMessage& held : heldMessages) {
        const QString text = held.text.simplified();
        if (held.type != QtDebugMsg && !text.isEmpty() && !said.contains(text)) {
            said.append(text);
        }
    }
    return said.isEmpty() ? fatalText.simplified() : said.join(QStringLiteral("; "));
}

// The platform plugin that failed: as Qt names it, else as it was asked for.
QString failedPlugin() {
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
    for (const HeldMessage& held : heldMessages) {
        const QRegularExpressionMatch match = named.match(held.text);
        if (match.hasMatch()) {
            return match.captured(1);
        }
    }
    return platformAskedFor.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
}

[[noreturn]] void cannotOpenAWindow(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void startupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QByteArray(context.file), context.line,
                                QByteArray(context.function), QByteArray(context.category),
                                message});
        return;
    }
    const QString reason = qtsReason(message);
    if (platformAskedFor.isEmpty()) {
        cannotOpenAWindow(
            early(QT_TRANSLATE_NOOP("Startup",
                                    "quintell: cannot open a window: there is no display to show "
                                    "it on (check that DISPLAY or WAYLAND_DISPLAY names a running "
                                    "desktop); Qt's platform plugin \"%1\": %2"))
                              .arg(failedPlugin(), reason));
    }
    cannotOpenAWindow(early(QT_TRANSLATE_NOOP(
                              "Startup",
                              "quintell: cannot open a window with Qt's platform plugin \"%1\": %2"))
                          .arg(failedPlugin(), reason));
}

void passOnHeldMessages() {
    qInstallMessageHandler(previousHandler);
    if (previousHandler != nullptr) {
        for (const HeldMessage& held : heldMessages) {
            const QMessageLogContext context(held.file.constData(), held.line,
                                             held.function.constData(), held.category.constData());
            previousHandler(held.type, context, held.text);
        }
    }
    heldMessages.clear();
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

// Help, version and a refused command line are answered before Qt looks for a display, in the
// program's language with Qt's own words (the parser's) in the same: an application object
// without a window system holds the translations for it.
bool answerCommandLine(char** argv, const QStringList& arguments, const CommandLine& untranslated,
                       int& status) {
    if (untranslated.action == CommandLine::Action::Run) {
        return false;
    }
    int programNameOnly = 1;
    QCoreApplication answering(programNameOnly, argv);
    installTranslations();
    const CommandLine commandLine = CommandLine::parse(arguments);
    std::FILE* stream = commandLine.action == CommandLine::Action::Refuse ? stderr : stdout;
    std::fputs(commandLine.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    status = commandLine.exitStatus();
    return true;
}

} // namespace

int runQuintell(int& argc, char** argv) {
    const QStringList arguments = argumentsOf(argc, argv);
    const CommandLine commandLine = CommandLine::parse(arguments);
    if (int status = 0; answerCommandLine(argv, arguments, commandLine, status)) {
        return status;
    }
    QApplication::setApplicationName(QStringLiteral(QUINTELL_NAME));
    QApplication::setApplicationVersion(QStringLiteral(QUINTELL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINTELL_APP_ID));
    platformAskedFor = commandLine.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM")
                                                      : commandLine.platform;
    previousHandler = qInstallMessageHandler(startupMessageHandler);
    if (const SilentCompositor silent = prepareForWayland(commandLine.platform); silent.silent) {
        cannotOpenAWindow(early(QT_TRANSLATE_NOOP(
                                    "Startup",
                                    "quintell: cannot open a window with Qt's platform plugin "
                                    "\"%1\": the Wayland compositor at \"%2\" took the "
                                    "connection but did not answer within %3 ms"))
                              .arg(silent.plugin, silent.socketName)
                              .arg(compositorAnswerMilliseconds));
    }
    QApplication app(argc, argv);
    installTranslations();
    // A platform such as linuxfb starts without a screen where it finds no device, and Qt would
    // abort at the first window.
    if (QGuiApplication::primaryScreen() == nullptr) {
        cannotOpenAWindow(early(QT_TRANSLATE_NOOP("Startup",
                                                  "quintell: cannot open a window with Qt's "
                                                  "platform plugin \"%1\": it has no screen to "
                                                  "show it on (%2)"))
                              .arg(QGuiApplication::platformName(), qtsReason(QString())));
    }
    passOnHeldMessages();

    FrmQuintell frmQuintell;
    frmQuintell.show();
    const int status = QApplication::exec();
    // The program ends here, at once and whatever a print worker is waiting on: returning would
    // run the window's, Qt's and the print module's destructors while such a thread may still be
    // inside the print system. Nothing is saved, so nothing is lost.
    std::fflush(nullptr);
    std::_Exit(status);
}
