#pragma once

// Installs Qt's own translations (the standard buttons of message boxes) for the user's
// language, once. Called before the first message box rather than at start-up, which it would
// only slow down.
void ensureQtTranslations();
