#include "app/startup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>

#include "app/commandline.h"
#include "app/seatlesswayland.h"
#include "app/startupchecks.h"
#include "window/frmquintell.h"
#include "window/language.h"

namespace {

// Qt ends the process with abort() when no platform plugin can start, typically for want of a
// display. While the application starts, its messages are held back: once the window system is
// open they are passed on as they came; when it cannot open, they give way to one line that names
// the display tried and the plugin's own reason, and a plain exit status. Qt's advice around it
// (reinstalling, a library to install, the plugins it has) is left out: it is said whatever the
// cause, and the cause is nearly always a display that is not there.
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
QString displayAskedFor;  // by -display; empty where DISPLAY says

// Start-up speaks before the application object exists, and with it the translations.
QString early(const char* text) {
    return translateEarly("Startup", text);
}

// Qt's loader speaks in this category: which plugin it tried, and advice for every failure.
bool isLoadersAdvice(const HeldMessage& held) {
    return held.category == "qt.qpa.plugin";
}

// What the platform plugin said while it failed to start, on one line; empty where it said
// nothing.
QString pluginsReason() {
    QStringList said;
    for (const HeldMessage& held : heldMessages) {
        const QString text = held.text.simplified();
        if ((held.type == QtWarningMsg || held.type == QtCriticalMsg) && !isLoadersAdvice(held) &&
            !text.startsWith(QLatin1String("QStandardPaths:")) && !text.isEmpty() &&
            !said.contains(text)) {
            said.append(text);
        }
    }
    return said.join(QStringLiteral("; "));
}

// The platform plugin that failed: as Qt's loader names it, else as it was asked for.
QString failedPlugin() {
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
    for (const HeldMessage& held : heldMessages) {
        const QRegularExpressionMatch match = named.match(held.text);
        if (isLoadersAdvice(held) && match.hasMatch()) {
            return match.captured(1);
        }
    }
    return platformAskedFor.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
}

// The display a plugin reaches for, as the user named it; empty for plugins without one.
QString displayOf(const QString& plugin) {
    if (plugin == QLatin1String("xcb")) {
        return displayAskedFor.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayAskedFor;
    }
    if (plugin.startsWith(QLatin1String("wayland"))) {
        return qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    }
    return {};
}

[[noreturn]] void cannotOpenAWindow(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// The line for a platform plugin that did not start.
QString pluginDidNotStart() {
    const bool noDisplayNamed = platformAskedFor.isEmpty() && displayAskedFor.isEmpty() &&
                                qEnvironmentVariableIsEmpty("DISPLAY") &&
                                qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (noDisplayNamed) {
        return early(QT_TRANSLATE_NOOP("Startup",
                                       "quintell: cannot open a window: there is no display to "
                                       "show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)"));
    }
    const QString plugin = failedPlugin();
    const QString display = displayOf(plugin);
    const QString reason = pluginsReason();
    if (reason.isEmpty()) {
        const bool found = std::any_of(heldMessages.begin(), heldMessages.end(), [](auto& held) {
            return isLoadersAdvice(held) && held.text.contains(QLatin1String("even though"));
        });
        if (!found) {
            return early(QT_TRANSLATE_NOOP("Startup", "quintell: cannot open a window: Qt has no "
                                                      "platform plugin named \"%1\""))
                .arg(plugin);
        }
        if (!display.isEmpty()) {
            return early(QT_TRANSLATE_NOOP("Startup",
                                           "quintell: cannot open a window on the display \"%1\": "
                                           "Qt's platform plugin \"%2\" did not start"))
                .arg(display, plugin);
        }
        return early(QT_TRANSLATE_NOOP("Startup", "quintell: cannot open a window: Qt's platform "
                                                  "plugin \"%1\" did not start"))
            .arg(plugin);
    }
    if (!display.isEmpty()) {
        //: %1 is the display as DISPLAY, WAYLAND_DISPLAY or -display name it (":0",
        //: "wayland-0"), %2 Qt's platform plugin, %3 the plugin's reason, in Qt's words.
        return early(QT_TRANSLATE_NOOP("Startup", "quintell: cannot open a window on the display "
                                                  "\"%1\" with Qt's platform plugin \"%2\": %3"))
            .arg(display, plugin, reason);
    }
    return early(QT_TRANSLATE_NOOP("Startup",
                                   "quintell: cannot open a window with Qt's platform plugin "
                                   "\"%1\": %2"))
        .arg(plugin, reason);
}

void startupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QByteArray(context.file), context.line,
                                QByteArray(context.function), QByteArray(context.category),
                                message});
        return;
    }
    cannotOpenAWindow(pluginDidNotStart());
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
    displayAskedFor = commandLine.display;
    if (!commandLine.styleSheet.isEmpty()) {
        if (const QString refused = refuseStyleSheet(commandLine.styleSheet); !refused.isEmpty()) {
            cannotOpenAWindow(refused);
        }
    }
    previousHandler = qInstallMessageHandler(startupMessageHandler);
    if (const SilentCompositor silent = prepareForWayland(commandLine.platform); silent.silent) {
        cannotOpenAWindow(
            early(QT_TRANSLATE_NOOP("Startup",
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
        cannotOpenAWindow(
            early(QT_TRANSLATE_NOOP("Startup", "quintell: cannot open a window with Qt's "
                                               "platform plugin \"%1\": it has no screen to "
                                               "show it on (%2)"))
                .arg(QGuiApplication::platformName(), pluginsReason()));
    }
    if (const QString refused = refusePlatform(QGuiApplication::platformName());
        !refused.isEmpty()) {
        cannotOpenAWindow(refused);
    }
    if (const QString refused = refuseWithoutAFont(); !refused.isEmpty()) {
        cannotOpenAWindow(refused);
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
