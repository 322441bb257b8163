#include "controls/frame.h"

#include <QEvent>
#include <QLibraryInfo>
#include <QVersionNumber>

namespace {

// The Qt the program runs on, which may be a later patch release than the one it was built with.
bool groupBoxKeepsPressKeys() {
    static const bool keeps = QLibraryInfo::version() < QVersionNumber(6, 9, 0);
    return keeps;
}

} // namespace

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

bool Frame::event(QEvent* event) {
    // Without a check box there is nothing to press: keys go on to the window unseen.
    if (groupBoxKeepsPressKeys() && !isCheckable() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        return QWidget::event(event);
    }
    return QGroupBox::event(event);
}
