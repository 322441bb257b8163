#pragma once

#include <QStringList>
#include <QWidget>

// Has a screen reader speak a short text without moving the focus: an invisible notification that
// shows anew with each text. Screen readers present only the focused object's own changes, and
// present a notification each time it shows, however often the same text comes.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Speaks `text` as soon as the event loop runs, after any text given before it, interrupting
    // nothing that the user started.
    void announce(const QString& text);

private:
    // Hides the notification, or shows it with the next text; then comes again in the next turn
    // of the event loop while a text waits.
    void step();
    void stepInTheNextTurn();

    QStringList waiting_;
    bool stepQueued_ = false;
};
