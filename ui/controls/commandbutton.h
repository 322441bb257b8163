#pragma once

#include <QPushButton>

// A command button of a dialog. As with any of Qt's buttons there, Enter clicks it while it has
// the focus; unlike them, taking the focus does not make it the dialog's default button for the
// while: the default button stays the one the dialog names, what Enter clicks wherever the focus
// is on no button. Screen readers read which button is the default from a state that Qt never
// reports as changed, and keep what they read first: a default that moved with the focus would be
// read as the default long after the focus had left it.
//
// While it has the focus it shows so with a dotted rectangle round its caption, over what the
// style draws: some styles mark a focused button only as they mark the default one (Fusion, and
// every platform theme that keeps it, draws both with the same outline), so a focused default
// button would look as it does with the focus in a box.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& text, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
