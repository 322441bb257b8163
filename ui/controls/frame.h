#pragma once

#include <QGroupBox>

// A captioned frame that only groups controls: it takes no keys of its own.
//
// From Qt 6.4 to 6.8, QGroupBox treats the platform theme's button-press keys as presses of its
// check box even when it has none, and keeps them. The GNOME family of themes (gnome, gtk3) counts
// Return and Enter among those keys, so an Enter from a text box in the frame stopped there and
// never reached the window's default button. Qt 6.9 handles those keys only with a check box
// (QTBUG-129095); there the frame is a plain group box.
class Frame : public QGroupBox {
    Q_OBJECT

public:
    Frame(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};
