#pragma once

#include <QKeySequence>
#include <QString>

// The keys the program's texts name, each as Qt names it in the user's language ("Umschalt+Tab",
// "Intro"), so that a text never sets a name of its own beside one Qt fills in ("Strg+Q").

// `keys` as the keyboard and the user's language name them.
inline QString keyName(const QKeySequence& keys) {
    return keys.toString(QKeySequence::NativeText);
}

// Enter, which calculates: the main key and the keypad's alike; named as the keypad's, which is
// the name printed on the main key of most keyboards.
inline QString enterKeyName() {
    return keyName(QKeySequence(Qt::Key_Enter));
}

// Esc, which clears.
inline QString escapeKeyName() {
    return keyName(QKeySequence(Qt::Key_Escape));
}

// Tab and Shift+Tab, which move the focus forward and back.
inline QString tabKeyName() {
    return keyName(QKeySequence(Qt::Key_Tab));
}
inline QString backtabKeyName() {
    return keyName(QKeySequence(Qt::SHIFT | Qt::Key_Tab));
}

// The key that shows the help: F1 where the platform names no other.
inline QString helpKeyName() {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::HelpContents);
    return keyName(keys.isEmpty() ? QKeySequence(Qt::Key_F1) : keys.constFirst());
}
