#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QStyle;

// The window as Print takes it, in plain values: what each control holds and where it stands, in
// the window's own coordinates. Taken when Print is pressed, so nothing typed afterwards reaches
// the page; `onPaper` turns it into what the page shows.
struct WindowPage {
    // A captioned frame.
    struct Frame {
        QString title;
        QRect place;
    };
    // A text drawn as a label draws it: a caption, the bonus, the programmer's line.
    struct Text {
        QString text;
        QRect place;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };
    // A text box, with the sign beside it where the last Calculate did not read it whole.
    struct Box {
        QString text;
        QRect place;
        QString note; // what the sign says; empty where there is none
        QRect mark;   // where the sign stands
    };
    struct Button {
        QString caption; // with its access key's mark: "&Print"
        QRect place;
        bool enabled = true;
        bool isDefault = false;
    };

    QString title; // the window's, which names the print job
    QSize size;
    QFont font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QList<Frame> frames;
    QList<Text> captions;
    QList<Box> boxes;
    Text bonus; // the whole bonus text
    QList<Button> buttons;
};

// What the page shows of `window`, drawn with `style`: each box that cannot show its whole text
// shows its start with a mark that it goes on, rather than the part a scrolled box shows, which
// reads as another name or figure; a bonus too wide for its place is shortened as the window
// shortens it. Everything else as the window holds it.
[[nodiscard]] WindowPage onPaper(const WindowPage& window, const QStyle& style);
