#pragma once

#include <QStringList>
#include <QWidget>

// Has a screen reader speak a short text without moving the focus. With Qt 6.8 and later, an
// announcement of the window's: the screen reader speaks what it is told, from an object it has
// known since the window showed. With older Qt, which has no announcements, an invisible
// notification that shows anew with each text: screen readers present only the focused object's
// own changes, and present a notification each time it shows, however often the same text comes.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Speaks `text`, after any text given before it, interrupting nothing that the user started.
    // The notification of older Qt shows it once the event loop runs.
    void announce(const QString& text);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
private:
    // Hides the notification, or shows it with the next text; then comes again in the next turn
    // of the event loop while a text waits.
    void step();
    void stepInTheNextTurn();

    QStringList waiting_;
    bool stepQueued_ = false;
#endif
};
