#pragma once

#include <QString>

// What start-up found where Qt is to use Wayland first (the platform asked for begins with
// "wayland", or none is asked for and WAYLAND_DISPLAY is set or the session is a Wayland one): a
// compositor that took the connection
// and did not answer in time. Qt's own first request to it has no time limit, so the window
// would never open and nothing would say why.
struct SilentCompositor {
    bool silent = false;
    QString plugin;     // the platform plugin asked for: "wayland", "wayland-egl"
    QString socketName; // the compositor's socket as WAYLAND_DISPLAY names it
};

// How long start-up waits for a Wayland compositor's first answer.
inline constexpr int compositorAnswerMilliseconds = 1000;

// Call before the application object is made, with the -platform value of the command line
// (empty where there is none). Where Qt may use Wayland, asks the compositor for its globals and
// waits for the answer no longer than compositorAnswerMilliseconds.
//
// On a compositor that offers no seat (a headless or kiosk compositor without input devices) the
// Wayland text-input context of Qt before 6.5.3 (Debian 12 has 6.4) reads the seat that is not
// there and ends the process at the first paint of a text box or the first key (QTBUG-114671);
// with no seat there is no text input to serve, so Qt is given its compose input context instead.
// Leaves that as it is on later Qt, on X11, on a compositor with a seat, and when the user has
// chosen an input method.
SilentCompositor prepareForWayland(const QString& platformOption = QString());

// The same, for the tests' own application objects.
inline void avoidTextInputWithoutASeat() {
    prepareForWayland();
}
