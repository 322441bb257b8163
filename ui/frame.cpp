#include "frame.h"

#include <QEvent>

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

bool Frame::event(QEvent* event) {
    // Without a check box there is nothing to press: keys go on to the window unseen.
    if (!isCheckable() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        return QWidget::event(event);
    }
    return QGroupBox::event(event);
}
