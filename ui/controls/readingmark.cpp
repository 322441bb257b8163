#include "controls/readingmark.h"

#include <QPainter>
#include <QPixmap>

#include "controls/readingsign.h"
#include "controls/textbox.h"

ReadingMark::ReadingMark(TextBox* box) : QLabel(box->parentWidget()), box_(box) {
    setObjectName(box->objectName() + QStringLiteral("ReadAs"));
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(box, &TextBox::textChanged, this, [this] { showNote(ReadingNote()); });
}

void ReadingMark::showNote(const ReadingNote& note) {
    note_ = note;
    const QString text = note.isEmpty() ? QString() : note.text();
    box_->setToolTip(text);
    box_->setAccessibleDescription(text);
    setToolTip(text);
    setAccessibleName(text);
    if (note.isEmpty()) {
        hide();
        return;
    }
    // As high as the box, a quarter of that away from it, on the side away from its caption (the
    // left in a mirrored window): placed now, as the window may have grown for the desktop's font
    // or been mirrored since the box was made.
    const QRect beside = box_->geometry();
    const int side = beside.height();
    const int gap = side / 4;
    const int left = box_->isRightToLeft() ? beside.left() - gap - side : beside.right() + 1 + gap;
    setGeometry(left, beside.top(), side, side);
    // Drawn for the screen's pixel density, so it is as sharp as the text beside it.
    const qreal density = devicePixelRatioF();
    const int pixels = qRound((side - 2) * density);
    QPixmap sign(pixels, pixels);
    sign.fill(Qt::transparent);
    {
        QPainter painter(&sign);
        paintReadingSign(painter, QRectF(0, 0, pixels, pixels));
    }
    sign.setDevicePixelRatio(density);
    setPixmap(sign);
    setAlignment(Qt::AlignCenter);
    show();
}
