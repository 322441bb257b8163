#pragma once

// Gives the program's own widgets the roles a screen reader should know them by: the window is the
// program's main window (a frame), not a dialog of some other window, and the Announcer is a
// notification. Without the first, a screen reader introduces every notification with the whole
// window's summary, as it does for anything in a dialog. A text box's edits by assistive tools go
// through the box's own check of what it takes. Call before the widgets are made; calling it again
// does nothing.
void installAccessibleRoles();
