#pragma once

// Installs Qt's own translations (the standard buttons of message boxes) for the user's
// language, once. Called before the first message box rather than at start-up, which it would
// only slow down.
void ensureQtTranslations();

// Fixes the layout direction for the whole run to the one Qt starts with: left to right, or right
// to left where Qt's -reverse option asks for it. Left alone, Qt takes the direction from the
// last translation installed, so the first message box, which installs Qt's own, would mirror
// the window in mid-session under a right-to-left language. Called once the application exists.
void settleLayoutDirection();
