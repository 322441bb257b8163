#include "seatlesswayland.h"

#include <cstring>

#include <QByteArray>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QtGlobal>

#include <wayland-client.h>

namespace {

bool mayUseWayland() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        return platform.contains("wayland");
    }
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
}

void noteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, wl_seat_interface.name) == 0) {
        *static_cast<bool*>(data) = true;
    }
}

void forgetGlobal(void*, wl_registry*, uint32_t) {}

// Whether the compositor Qt would connect to offers a seat; true where that cannot be told.
bool compositorHasASeat() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return true; // Qt will fail to connect too, or go to X11, and say so itself
    }
    bool seat = false;
    static const wl_registry_listener listener{noteGlobal, forgetGlobal};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &seat);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return seat || !answered;
}

} // namespace

void avoidTextInputWithoutASeat() {
    if (QLibraryInfo::version() >= QVersionNumber(6, 5, 3) || qEnvironmentVariableIsSet("QT_IM_MODULE") ||
        !mayUseWayland()) {
        return;
    }
    if (!compositorHasASeat()) {
        qputenv("QT_IM_MODULE", QByteArrayLiteral("compose"));
    }
}
