#include "controls/textbox.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>

namespace {

// Beyond this many characters, a blink costs more than a tenth of a percent of a core.
constexpr int longestBlinkingText = 1000;

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // Qt cuts a longer text down silently: its limit, in UTF-16 units, stays beyond the longest
    // text the box takes (two units for each character at most), and every way in is checked
    // before Qt's.
    setMaxLength(2 * longestText);
    connect(this, &QLineEdit::textChanged, this, &TextBox::holdCaretSteadyIfLong);
    blinking_.setSingleShot(true);
    blinking_.setInterval(blinkingMilliseconds);
    connect(&blinking_, &QTimer::timeout, this, [this] {
        idle_ = true;
        holdCaretSteadyIfLong();
    });
}

TextBox::~TextBox() {
    if (caretHeld_) {
        QGuiApplication::styleHints()->setCursorFlashTime(-1);
    }
}

void TextBox::wake() {
    idle_ = false;
    if (hasFocus()) {
        blinking_.start();
    }
    holdCaretSteadyIfLong();
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    wake();
    QLineEdit::mousePressEvent(event);
}

qsizetype TextBox::characterCount(QStringView text) {
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
            --count;
        }
    }
    return count;
}

void TextBox::holdCaretSteadyIfLong() {
    // Counted in characters, as the box's limit is; a text of no more UTF-16 units than that has
    // no more characters either, so most texts are not counted at all.
    const QString shown = text();
    const bool longLine =
        shown.size() > longestBlinkingText && characterCount(shown) > longestBlinkingText;
    const bool hold = hasFocus() && (idle_ || longLine);
    if (hold != caretHeld_) {
        caretHeld_ = hold;
        // The caret's flash time is the application's; -1 gives back the desktop's own.
        QGuiApplication::styleHints()->setCursorFlashTime(hold ? 0 : -1);
    }
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    wake();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    blinking_.stop();
    idle_ = false;
    holdCaretSteadyIfLong();
}

bool TextBox::fits(qsizetype from, qsizetype length, QStringView added) const {
    const QStringView had(text());
    // A character is one or two UTF-16 units: most texts fit by their size alone.
    if (had.size() - length + added.size() <= longestText) {
        return true;
    }
    return characterCount(added) <= room(from, length);
}

qsizetype TextBox::room(qsizetype from, qsizetype length) const {
    const QStringView had(text());
    return longestText - characterCount(had.left(from)) - characterCount(had.mid(from + length));
}

bool TextBox::takesFromTool(qsizetype from, qsizetype to, QStringView added) const {
    const qsizetype size = text().size();
    from = std::clamp<qsizetype>(from, 0, size);
    to = std::clamp<qsizetype>(to, from, size);
    return !isReadOnly() && fits(from, to - from, added);
}

qsizetype TextBox::insertionPoint() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

QString TextBox::refusal(Way way, qsizetype room) {
    // Each way in has its own two sentences, whole, so that a translation can word each as its
    // language needs; the count is the room the box has left beside what it keeps, in characters.
    const int n = static_cast<int>(room);
    switch (way) {
    case Way::Paste:
        return n == 0 ? tr("The text was not pasted: the box is full.")
                      : tr("The text was not pasted: it is too long for the box (characters left: "
                           "%n).",
                           nullptr, n);
    case Way::Drop:
        return n == 0 ? tr("The text was not dropped: the box is full.")
                      : tr("The text was not dropped: it is too long for the box (characters left: "
                           "%n).",
                           nullptr, n);
    case Way::InputMethod:
        return n == 0 ? tr("The text was not typed: the box is full.")
                      : tr("The text was not typed: it is too long for the box (characters left: "
                           "%n).",
                           nullptr, n);
    case Way::Tool:
        break;
    }
    return n == 0
               ? tr("The text was not entered: the box is full.")
               : tr("The text was not entered: it is too long for the box (characters left: %n).",
                    nullptr, n);
}

void TextBox::refuse(Way way, qsizetype room) {
    const QString message = refusal(way, room);
    QMetaObject::invokeMethod(
        this, [this, message] { emit refused(message); }, Qt::QueuedConnection);
}

void TextBox::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!fits(insertionPoint(), selectedText().size(), pasted)) {
        refuse(Way::Paste, room(insertionPoint(), selectedText().size()));
        return;
    }
    if (!pasted.isEmpty() || hasSelectedText()) {
        insert(pasted);
    }
}

bool TextBox::replaceFromTool(qsizetype from, qsizetype to, const QString& added) {
    if (isReadOnly()) {
        return false;
    }
    const qsizetype size = text().size();
    from = std::clamp<qsizetype>(from, 0, size);
    to = std::clamp<qsizetype>(to, from, size);
    if (!fits(from, to - from, added)) {
        refuse(Way::Tool, room(from, to - from));
        return false;
    }
    if (from == to && added.isEmpty()) {
        return true;
    }
    setSelection(static_cast<int>(from), static_cast<int>(to - from));
    insert(added);
    return true;
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    wake();
    if (event == QKeySequence::Copy && !hasSelectedText()) {
        emit copyWithoutSelection();
        event->accept();
        return;
    }
    if (event == QKeySequence::Paste) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // A typed character at a full box beeps, as in any program; Qt's own check would be silent.
    const QString typed = event->text();
    const bool typing = !typed.isEmpty() && typed.front().isPrint() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (typing && !isReadOnly() && !fits(insertionPoint(), selectedText().size(), typed)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // What Qt keeps of the box's text beside the commit: the selection goes first, then the range
    // the input method replaces around the caret; the commit goes in at the caret.
    QString kept = text();
    qsizetype caret = cursorPosition();
    if (hasSelectedText()) {
        caret = selectionStart();
        kept.remove(caret, selectedText().size());
    }
    caret = std::clamp<qsizetype>(caret + event->replacementStart(), 0, kept.size());
    kept.remove(caret, std::clamp<qsizetype>(event->replacementLength(), 0, kept.size() - caret));
    const qsizetype left = longestText - characterCount(kept);
    if (characterCount(committed) <= left) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    if (characterCount(committed) == 1) {
        QApplication::beep();
    } else {
        refuse(Way::InputMethod, left);
    }
    // The composition has ended all the same: what it showed in the box goes.
    QInputMethodEvent ended;
    QLineEdit::inputMethodEvent(&ended);
    event->accept();
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection, where the window system has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) {
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste pastes as every other paste does: whole, or not at all. Qt names its
    // actions by their words only, in Qt's own translation; the words are Qt's, not the
    // program's to translate.
    const char* const qtsContext = "QLineEdit";
    const QString pasteWords = QCoreApplication::translate(qtsContext, "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteWords) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this,
                    [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    menu->popup(event->globalPos());
}

bool TextBox::takesDrag(const QMimeData* dragged) {
    // Read once a drag: another program's text comes over the window system at each read.
    if (dragged != dragged_) {
        dragged_ = dragged;
        dragRoom_ = room(text().size(), 0);
        dragFits_ = isReadOnly() || !dragged->hasText() || fits(text().size(), 0, dragged->text());
    }
    return dragFits_;
}

void TextBox::dragEnterEvent(QDragEnterEvent* event) {
    dragged_ = nullptr;
    if (takesDrag(event->mimeData())) {
        QLineEdit::dragEnterEvent(event);
        return;
    }
    // Let in, so that the box stays the drag's target and hears how it ends; refused at each move,
    // whose answer is the one the source is told.
    event->accept();
}

void TextBox::dragMoveEvent(QDragMoveEvent* event) {
    // A text too long is refused while it is still dragged, not at the drop: the drag's source
    // learns what the box took from its last answer to a move, and a source that moves text
    // would delete what it took for dropped. The box takes a text the same wherever it lands
    // (it replaces nothing), so one answer holds for the whole box.
    if (takesDrag(event->mimeData())) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

void TextBox::dragLeaveEvent(QDragLeaveEvent* event) {
    // A refused drag ends with a leave, wherever it was let go: let go over the box, it is told
    // why the box did not take it.
    const bool refusedHere =
        dragged_ != nullptr && !dragFits_ && rect().contains(mapFromGlobal(QCursor::pos()));
    dragged_ = nullptr;
    QLineEdit::dragLeaveEvent(event);
    if (refusedHere) {
        refuse(Way::Drop, dragRoom_);
    }
}

void TextBox::dropEvent(QDropEvent* event) {
    // Only a drag the box answered it takes comes here. Qt inserts a dropped text at the drop
    // point, replacing nothing (a box drags its own text as a copy).
    const bool fitted = takesDrag(event->mimeData());
    dragged_ = nullptr;
    if (!fitted) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}
