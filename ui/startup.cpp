#include "startup.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "frmquintell.h"

namespace {

// Qt ends the process with abort() when no platform plugin can start, typically for want of a
// display. While the application starts, its messages are held back and such a failure becomes
// one line and a plain exit status.
QtMessageHandler previousHandler = nullptr;

void startupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "quintell: cannot open a window: there is no display to show it on "
                             "(check that DISPLAY or WAYLAND_DISPLAY names a running desktop)\n");
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (type == QtCriticalMsg && previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

} // namespace

int runQuintell(int& argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral(QUINTELL_NAME));
    QApplication::setApplicationVersion(QStringLiteral(QUINTELL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINTELL_APP_ID));
    previousHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);

    FrmQuintell frmQuintell;
    frmQuintell.show();
    return QApplication::exec();
}
