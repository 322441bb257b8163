#pragma once

#include <QPushButton>

// A command button of a dialog. As with any of Qt's buttons there, Enter clicks it while it has
// the focus; unlike them, taking the focus does not make it the dialog's default button for the
// while: the default button stays the one the dialog names, what Enter clicks wherever the focus
// is on no button. Screen readers read which button is the default from a state that Qt never
// reports as changed, and keep what they read first: a default that moved with the focus would be
// read as the default long after the focus had left it.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& text, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
