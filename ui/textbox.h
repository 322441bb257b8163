#pragma once

#include <QClipboard>
#include <QLineEdit>

// A single-line text box that holds at most `longestText` characters and takes a paste, a drop
// or typed text whole or not at all: what would pass the limit is refused, the box keeps what it
// had, and refused() says why (a single typed character only beeps, as at any full box). It
// never keeps a cut-down part of a text, which would read as a different number.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    // Qt's classic limit: far more than any name or amount, and short enough to show at once.
    static constexpr int longestText = 32767;

    explicit TextBox(QWidget* parent = nullptr);

    // Puts the clipboard's text (or, with QClipboard::Selection, the selection's) in place of the
    // selected text, as a paste does, unless the result would be longer than longestText.
    void pasteFrom(QClipboard::Mode mode);

signals:
    // A text was refused; `message` says why, in words for the user.
    void refused(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A caret blinking over a long line redraws all of it at each blink, a few percent of a core
    // for a full box: while such a box has the focus, the caret stays lit instead.
    void holdCaretSteadyIfLong();

    // Whether `length` more characters fit, in place of `replaced` of those in the box.
    bool fits(qsizetype length, qsizetype replaced) const;
    // Whether the text being dropped on the box fits in it.
    bool dropFits(const QDropEvent* event) const;
    void refuse(const QString& how, qsizetype length);

    bool caretHeld_ = false;
};
