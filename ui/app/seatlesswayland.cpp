#include "app/seatlesswayland.h"

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstring>

#include <sys/epoll.h>
#include <unistd.h>

#include <QByteArray>
#include <QLibraryInfo>
#include <QString>
#include <QVersionNumber>
#include <QtGlobal>

#include <wayland-client.h>

namespace {

// The platform asked for: the command line's, else QT_QPA_PLATFORM's; a list tried in turn.
QByteArray requestedPlatform(const QString& platformOption) {
    return platformOption.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformOption.toLocal8Bit();
}

bool isWaylandSession() {
    return qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
}

bool mayUseWayland(const QByteArray& platform) {
    if (!platform.isEmpty()) {
        return platform.contains("wayland");
    }
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || isWaylandSession();
}

// The plugin Qt tries first where that is a Wayland one, else empty. Left to choose, Qt 6.4 to
// 6.8 put "wayland" before everything else wherever WAYLAND_DISPLAY is set or the session is a
// Wayland one, DISPLAY or not.
QByteArray firstWaylandPlugin(const QByteArray& platform) {
    if (platform.isEmpty()) {
        return mayUseWayland(platform) ? QByteArrayLiteral("wayland") : QByteArray();
    }
    const QByteArray first = platform.split(';').constFirst().split(':').constFirst();
    return first.startsWith("wayland") ? first : QByteArray();
}

// libwayland writes its complaints straight to standard error; through Qt's messages they are
// held back while the application starts, like Qt's own.
void passWaylandLog(const char* format, va_list arguments) {
    qWarning("%s", qPrintable(QString::vasprintf(format, arguments).trimmed()));
}

struct Answer {
    bool seat = false;
    bool done = false;
};

void noteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, wl_seat_interface.name) == 0) {
        static_cast<Answer*>(data)->seat = true;
    }
}

void forgetGlobal(void*, wl_registry*, uint32_t) {}

void noteDone(void* data, wl_callback*, uint32_t) {
    static_cast<Answer*>(data)->done = true;
}

// Waits until `fd` can be read or `milliseconds` pass: 1, 0, or -1 with errno set.
int waitReadable(int fd, int milliseconds) {
    const int watch = epoll_create1(EPOLL_CLOEXEC);
    if (watch < 0) {
        return -1;
    }
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    int ready = epoll_ctl(watch, EPOLL_CTL_ADD, fd, &event);
    if (ready == 0) {
        ready = epoll_wait(watch, &event, 1, milliseconds);
    }
    const int error = errno;
    close(watch);
    errno = error;
    return ready;
}

enum class Reading { Done, TimedOut, Failed };

// Reads the compositor's events until `answer` is done or the deadline passes.
Reading readUntilDone(wl_display* display, const Answer& answer,
                      std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    while (!answer.done) {
        while (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0) {
                return Reading::Failed;
            }
        }
        if (answer.done) {
            wl_display_cancel_read(display);
            break;
        }
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            return Reading::Failed;
        }
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        const int ready = left > 0 ? waitReadable(wl_display_get_fd(display), int(left)) : 0;
        if (ready <= 0) {
            wl_display_cancel_read(display);
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            return ready == 0 ? Reading::TimedOut : Reading::Failed;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) {
            return Reading::Failed;
        }
    }
    return Reading::Done;
}

enum class Compositor { Unreachable, WithASeat, WithoutASeat, Silent };

Compositor askTheCompositor() {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(compositorAnswerMilliseconds);
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return Compositor::Unreachable; // Qt will fail to connect too, or go to X11, and say so
    }
    Answer answer;
    static const wl_registry_listener registryListener{noteGlobal, forgetGlobal};
    static const wl_callback_listener doneListener{noteDone};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &answer);
    // The globals all come before the answer to a sync sent after the registry request.
    wl_callback* done = wl_display_sync(display);
    wl_callback_add_listener(done, &doneListener, &answer);
    const Reading reading = readUntilDone(display, answer, deadline);
    wl_callback_destroy(done);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    switch (reading) {
    case Reading::TimedOut:
        return Compositor::Silent;
    case Reading::Failed:
        return Compositor::Unreachable; // Qt's own connection fails too, and says why
    case Reading::Done:
        break;
    }
    return answer.seat ? Compositor::WithASeat : Compositor::WithoutASeat;
}

} // namespace

SilentCompositor prepareForWayland(const QString& platformOption) {
    wl_log_set_handler_client(passWaylandLog);
    const QByteArray platform = requestedPlatform(platformOption);
    if (!mayUseWayland(platform)) {
        return {};
    }
    const QByteArray waylandFirst = firstWaylandPlugin(platform);
    const bool seatMatters = QLibraryInfo::version() < QVersionNumber(6, 5, 3) &&
                             !qEnvironmentVariableIsSet("QT_IM_MODULE");
    if (waylandFirst.isEmpty() && !seatMatters) {
        return {};
    }
    const Compositor compositor = askTheCompositor();
    if (compositor == Compositor::WithoutASeat && seatMatters) {
        qputenv("QT_IM_MODULE", QByteArrayLiteral("compose"));
    }
    // Where Qt may still go to X11 first, it decides as usual.
    if (compositor != Compositor::Silent || waylandFirst.isEmpty()) {
        return {};
    }
    const QString socketName = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                                   ? qEnvironmentVariable("WAYLAND_DISPLAY")
                                   : QStringLiteral("wayland-0");
    return {true, QString::fromLocal8Bit(waylandFirst), socketName};
}
