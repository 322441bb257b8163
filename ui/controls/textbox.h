#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QTimer>

class QMimeData;

// A single-line text box that holds at most `longestText` characters and takes text whole or not
// at all, by every way in: typing, an input method, a paste (keys, menu or middle button), a drop
// and an assistive tool's edit. What would pass the limit is refused, the box keeps what it had,
// and refused() says why, with the room the box has left (a single typed character only beeps, as
// at any full box). A drag too long is refused while it is dragged, so its source keeps the text,
// and the box says why where it is let go over the box. It never keeps a cut-down part of a text,
// which would read as a different number. What it takes it keeps as it came, invisible characters
// included.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    // Qt's classic limit: far more than any name or amount, and short enough to show at once.
    // Counted in characters as Unicode counts them (code points), so an emoji is one.
    static constexpr int longestText = 32767;
    // After this long without a key or a click, the caret stops blinking, as GTK's does
    // (gtk-cursor-blink-timeout): an idle window then costs nothing.
    static constexpr int blinkingMilliseconds = 10000;

    explicit TextBox(QWidget* parent = nullptr);
    // Gives the desktop's caret back to the application where the box held it still.
    ~TextBox() override;
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;

    static qsizetype characterCount(QStringView text);

    // Puts the clipboard's text (or, with QClipboard::Selection, the selection's) in place of the
    // selected text, as a paste does, unless the result would be longer than longestText.
    void pasteFrom(QClipboard::Mode mode);
    // Puts `text` in place of the UTF-16 range [from, to) of the box's text, as an assistive
    // tool's edit does, unless the result would be longer than longestText or the box is read-only.
    // Undoable, as a paste. Whether the box took it (an edit that changes nothing is taken).
    bool replaceFromTool(qsizetype from, qsizetype to, const QString& text);
    // Whether replaceFromTool(from, to, text) would take the text, as the box stands now.
    [[nodiscard]] bool takesFromTool(qsizetype from, qsizetype to, QStringView text) const;

signals:
    // A text was refused; `message` says why, in words for the user. It comes from the event
    // loop, after the way in has been answered: a drag's source or an assistive tool's call never
    // waits on the message.
    void refused(const QString& message);
    // Copy with nothing selected: there is nothing of the box's own to copy, so the window's
    // result is what the user wants.
    void copyWithoutSelection();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A caret blinking over a long line redraws all of it at each blink, a few percent of a core
    // for a full box: while such a box has the focus, the caret stays lit instead. So it does once
    // the box has gone blinkingMilliseconds without a key or a click.
    void holdCaretSteadyIfLong();
    // A key or a click: the caret blinks again, for blinkingMilliseconds more.
    void wake();

    // How a refused text came.
    enum class Way { Paste, Drop, InputMethod, Tool };

    // Whether `added` fits in place of the UTF-16 range [from, from + length) of the box's text.
    bool fits(qsizetype from, qsizetype length, QStringView added) const;
    // The characters the box has room for in place of that range, beside the rest of its text.
    qsizetype room(qsizetype from, qsizetype length) const;
    // Where a typed or pasted text goes: the selection, or the caret.
    qsizetype insertionPoint() const;
    // Whether the box takes what is dragged over it; asked once a drag.
    bool takesDrag(const QMimeData* dragged);
    // The words for a text refused that came `way`, where the box had room for `room` characters.
    static QString refusal(Way way, qsizetype room);
    // Tells of a refusal from the event loop, after the way in has been answered.
    void refuse(Way way, qsizetype room);

    // The drag over the box, as last asked, and the answer.
    const QMimeData* dragged_ = nullptr;
    bool dragFits_ = true;
    qsizetype dragRoom_ = 0;

    bool caretHeld_ = false;
    bool idle_ = false;
    QTimer blinking_;
};
