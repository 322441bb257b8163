#pragma once

// Call before the application object is made. On a Wayland compositor that offers no seat (a
// headless or kiosk compositor without input devices) the Wayland text-input context of Qt before
// 6.5.3 (Debian 12 has 6.4) reads the seat that is not there and ends the process at the first
// paint of a text box or the first key (QTBUG-114671); with no seat there is no text input to
// serve, so Qt is given its compose input context instead. Leaves everything as it is on later
// Qt, on X11, on a compositor with a seat, and when the user has chosen an input method.
void avoidTextInputWithoutASeat();
