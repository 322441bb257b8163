#include "controls/commandbutton.h"

CommandButton::CommandButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

// QPushButton's own handlers move the dialog's default to the focused button and back, and keep a
// shown menu's button down; a command button has no menu. Enter still clicks it while it has the
// focus, as it does any auto-default button of a dialog.
void CommandButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
}

void CommandButton::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
}
