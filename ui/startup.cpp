#include "startup.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QByteArray>

#include "commandline.h"
#include "frmquintell.h"
#include "seatlesswayland.h"

namespace {

// Qt ends the process with abort() when no platform plugin can start, typically for want of a
// display. While the application starts, its messages are held back: once the window system is
// open they are passed on as they came; when it cannot open, they give way to one line that says
// why, and a plain exit status.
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

void startupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "quintell: cannot open a window: there is no display to show it on "
                             "(check that DISPLAY or WAYLAND_DISPLAY names a running desktop)\n");
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back({type, QByteArray(context.file), context.line,
                            QByteArray(context.function), QByteArray(context.category), message});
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

// Help, version and a refused command line are answered before Qt looks for a display.
bool answerCommandLine(int argc, char** argv, int& status) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const CommandLine commandLine = CommandLine::parse(arguments);
    if (commandLine.action == CommandLine::Action::Run) {
        return false;
    }
    std::FILE* stream = commandLine.action == CommandLine::Action::Refuse ? stderr : stdout;
    std::fputs(commandLine.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    status = commandLine.exitStatus();
    return true;
}

} // namespace

int runQuintell(int& argc, char** argv) {
    if (int status = 0; answerCommandLine(argc, argv, status)) {
        return status;
    }
    QApplication::setApplicationName(QStringLiteral(QUINTELL_NAME));
    QApplication::setApplicationVersion(QStringLiteral(QUINTELL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINTELL_APP_ID));
    avoidTextInputWithoutASeat();
    previousHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication app(argc, argv);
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
