#include "controls/commandbutton.h"

#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionButton>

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

void CommandButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // Inside the part of the button that holds its caption, in the caption's colour, so it shows
    // on light and dark buttons alike.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(contents.adjusted(3, 3, -4, -4));
}
