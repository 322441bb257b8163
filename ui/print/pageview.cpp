#include "print/pageview.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include "controls/readingsign.h"

PageView::PageView(const WindowPage& page) : page_(page) {
    setAttribute(Qt::WA_DontShowOnScreen);
    setWindowTitle(page.title);
    setFont(page.font);
    setLayoutDirection(page.direction);
    setPalette(paperPalette());
    resize(page.size);
}

QPalette PageView::paperPalette() {
    // The colours of a light desktop: a light grey window, white boxes, black text, grey text on
    // what cannot be used (a disabled button). The same in every colour group, as a page is
    // neither active nor inactive; every role is set, so that none comes from the desktop's
    // palette, which a widget's palette falls back on for the roles it leaves unset.
    const QColor ground(239, 239, 239);
    const QColor text(Qt::black);
    const QColor disabledText(190, 190, 190);
    const QColor highlight(48, 140, 198);
    QPalette paper;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase}) {
            paper.setColor(group, role, ground);
        }
        paper.setColor(group, QPalette::Base, disabled ? ground : QColor(Qt::white));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            paper.setColor(group, role, disabled ? disabledText : text);
        }
        paper.setColor(group, QPalette::PlaceholderText, QColor(0, 0, 0, 128));
        paper.setColor(group, QPalette::BrightText, Qt::white);
        paper.setColor(group, QPalette::Light, ground.lighter(150));
        paper.setColor(group, QPalette::Midlight, ground.darker(130).lighter(110));
        paper.setColor(group, QPalette::Mid, ground.darker(130));
        paper.setColor(group, QPalette::Dark, ground.darker(150));
        paper.setColor(group, QPalette::Shadow, ground.darker(150).darker(135));
        paper.setColor(group, QPalette::Highlight, disabled ? disabledText : highlight);
        paper.setColor(group, QPalette::HighlightedText, Qt::white);
        paper.setColor(group, QPalette::Link, highlight);
        paper.setColor(group, QPalette::LinkVisited, highlight.darker(130));
        paper.setColor(group, QPalette::ToolTipBase, Qt::white);
        paper.setColor(group, QPalette::ToolTipText, text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        paper.setColor(group, QPalette::Accent, disabled ? disabledText : highlight);
#endif
    }
    return paper;
}

void PageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (const WindowPage::Frame& frame : page_.frames) {
        drawFrame(painter, frame);
    }
    for (const WindowPage::Text& caption : page_.captions) {
        drawText(painter, caption);
    }
    for (const WindowPage::Box& box : page_.boxes) {
        drawBox(painter, box);
    }
    drawText(painter, page_.bonus);
    for (const WindowPage::Button& button : page_.buttons) {
        drawButton(painter, button);
    }
}

// Each control is drawn as its widget draws itself, from the style option the widget would give,
// at its own origin.

void PageView::drawFrame(QPainter& painter, const WindowPage::Frame& frame) const {
    QStyleOptionGroupBox option;
    option.initFrom(this);
    option.rect = QRect(QPoint(), frame.place.size());
    option.text = frame.title;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::AlignLeft;
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!frame.title.isEmpty()) {
        option.subControls |= QStyle::SC_GroupBoxLabel;
    }
    option.textColor = QColor::fromRgba(
        uint(style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, this)));
    painter.save();
    painter.translate(frame.place.topLeft());
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    painter.restore();
}

void PageView::drawText(QPainter& painter, const WindowPage::Text& text) const {
    // As a label: aligned for the direction of its own text, which may differ from the window's.
    const Qt::LayoutDirection direction =
        text.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags =
        int(QStyle::visualAlignment(direction, text.alignment)) |
        (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, text.place, flags, palette(), true, text.text,
                          QPalette::WindowText);
}

void PageView::drawBox(QPainter& painter, const WindowPage::Box& box) const {
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = QRect(QPoint(), box.place.size());
    option.state |= QStyle::State_Sunken;
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    painter.save();
    painter.translate(box.place.topLeft());
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    // The text where a line edit puts it: two pixels in from its contents, centred in height.
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int height = fontMetrics().height();
    const QRect line(contents.x() + 2, contents.y() + (contents.height() - height + 1) / 2,
                     contents.width() - 4, height);
    painter.setClipRect(contents);
    painter.setPen(palette().color(QPalette::Text));
    // At its start, which a text box takes from the text's own direction, and from the window's
    // where it has none.
    const Qt::LayoutDirection direction = box.text.isEmpty()         ? page_.direction
                                          : box.text.isRightToLeft() ? Qt::RightToLeft
                                                                     : Qt::LeftToRight;
    painter.drawText(
        line,
        int(QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignTop)) | Qt::TextSingleLine |
            (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft),
        box.text);
    painter.restore();
    if (!box.note.isEmpty()) {
        // The sign as the window shows it beside the box.
        paintReadingSign(painter, QRectF(box.mark).adjusted(1, 1, -1, -1));
    }
}

void PageView::drawButton(QPainter& painter, const WindowPage::Button& button) const {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = QRect(QPoint(), button.place.size());
    option.text = button.caption;
    // A dialog's buttons, of which one is the default; never pressed, never with the focus.
    option.features = QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    option.state = QStyle::State_Raised;
    if (button.enabled) {
        option.state |= QStyle::State_Enabled;
    } else {
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    painter.save();
    painter.translate(button.place.topLeft());
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    painter.restore();
}
