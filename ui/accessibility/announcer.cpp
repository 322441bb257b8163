#include "accessibility/announcer.h"

#include <QAccessible>

#include "accessibility/accessibleroles.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installAccessibleRoles();
    setObjectName(QStringLiteral("announcer"));
    // No room on screen and nothing to click. A screen reader's review of the window, which reads
    // what shows line by line from the top, passes over an object that takes no room.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announcer::announce(const QString& text) {
    // The last text stays readable here, as on the notification of older Qt.
    setAccessibleName(text);
    // The announcement comes from the window, not from the notification: a screen reader has
    // known the window since it showed, but meets the notification only when it first speaks.
    // Orca 48 takes an object it meets for the first time, soon after another program's objects
    // went away, for one of those (it keeps dead objects by their memory address, which a new
    // object may be given), and would pass over the first bonus of a program started anew.
    // Needed by Orca 48 (Debian 13, with Qt 6.8).
    QAccessibleAnnouncementEvent event(window(), text);
    QAccessible::updateAccessibility(&event);
}

#else

void Announcer::announce(const QString& text) {
    waiting_.append(text);
    stepInTheNextTurn();
}

// Each change of the notification is made in a turn of the event loop of its own, after the one
// before has been sent out: a screen reader that asks after the notification while it handles an
// event finds it as that event says, hidden or showing its new text. This path serves Qt before
// 6.8, which has no announcements: Orca 43.1 with Qt 6.4 (Debian 12).
void Announcer::stepInTheNextTurn() {
    if (stepQueued_) {
        return;
    }
    stepQueued_ = true;
    QMetaObject::invokeMethod(this, &Announcer::step, Qt::QueuedConnection);
}

void Announcer::step() {
    stepQueued_ = false;
    if (!isHidden()) {
        hide();
    } else {
        setAccessibleName(waiting_.takeFirst());
        show();
    }
    if (!waiting_.isEmpty()) {
        stepInTheNextTurn();
    }
}

#endif
