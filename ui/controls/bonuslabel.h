#pragma once

#include <QLabel>
#include <QString>

class QContextMenuEvent;
class QFontMetrics;

// The label that shows the bonus. Its text can be selected with the mouse and copied with the
// platform's Copy key or its context menu, always as the whole amount: an amount too wide for the
// label is shown with its leading digits elided, but never copied, read or shown in its tooltip
// so, and a part of an amount is no amount to paste anywhere. It takes the focus only when
// clicked, so it stays out of the tab order.
class BonusLabel : public QLabel {
    Q_OBJECT

public:
    explicit BonusLabel(QWidget* parent = nullptr);

    // Shows `text` as the bonus of the figures now typed, elided to the label's width where
    // needed. Where it is elided, the whole text is the tooltip and the accessible name; where it
    // shows in full, neither is set.
    void setBonusText(const QString& text);
    // Shows the bonus as one not worked out from the figures now typed, until the next
    // setBonusText: its text stays, dimmed, and its accessible description and tooltip say to
    // press Calculate.
    void showOutOfDate();
    // `text` as a label `width` pixels wide at `metrics` shows it: whole where it fits, otherwise
    // with its leading digits elided.
    [[nodiscard]] static QString fitted(const QString& text, const QFontMetrics& metrics,
                                        int width);
    // The whole bonus text, as set.
    [[nodiscard]] QString bonusText() const { return bonusText_; }
    // Puts the whole bonus text on the clipboard; nothing where there is none.
    void copy() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showFitted();
    void selectAll();

    QString bonusText_;
    bool outOfDate_ = false;
};
