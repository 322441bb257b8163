#pragma once

#include <QWidget>

// Has a screen reader speak a short text without moving the focus: an invisible notification that
// shows anew with each text. Screen readers present only the focused object's own changes, and
// present a notification each time it shows, however often the same text comes.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Speaks `text` now, interrupting nothing that the user started.
    void announce(const QString& text);
};
