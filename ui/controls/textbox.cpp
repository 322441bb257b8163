#include "controls/textbox.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>

namespace {

// Beyond this, a blink costs more than a tenth of a percent of a core.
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
    const bool hold = hasFocus() && (idle_ || text().size() > longestBlinkingText);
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
    return characterCount(had.left(from)) + characterCount(added) +
               characterCount(had.mid(from + length)) <=
           longestText;
}

qsizetype TextBox::insertionPoint() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::refuse(const QString& how, QStringView text) {
    const QString message =
        how.arg(QLocale().toString(static_cast<qlonglong>(characterCount(text))),
                QLocale().toString(longestText));
    QMetaObject::invokeMethod(
        this, [this, message] { emit refused(message); }, Qt::QueuedConnection);
}

void TextBox::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!fits(insertionPoint(), selectedText().size(), pasted)) {
        refuse(tr("The text was not pasted: it has %1 characters, and a box holds at most %2."),
               pasted);
        return;
    }
    if (!pasted.isEmpty() || hasSelectedText()) {
        insert(pasted);
    }
}

void TextBox::replaceFromTool(qsizetype from, qsizetype to, const QString& added) {
    if (isReadOnly()) {
        return;
    }
    const qsizetype size = text().size();
    from = std::clamp<qsizetype>(from, 0, size);
    to = std::clamp<qsizetype>(to, from, size);
    if (!fits(from, to - from, added)) {
        refuse(tr("The text was not entered: it has %1 characters, and a box holds at most %2."),
               added);
        return;
    }
    if (from == to && added.isEmpty()) {
        return;
    }
    setSelection(static_cast<int>(from), static_cast<int>(to - from));
    insert(added);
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
    // The text Qt would make of it: the selection goes first, then the range the input method
    // replaces around the caret, then the commit goes in at the caret.
    QString result = text();
    qsizetype caret = cursorPosition();
    if (hasSelectedText()) {
        caret = selectionStart();
        result.remove(caret, selectedText().size());
    }
    caret = std::clamp<qsizetype>(caret + event->replacementStart(), 0, result.size());
    result.replace(caret,
                   std::clamp<qsizetype>(event->replacementLength(), 0, result.size() - caret),
                   committed);
    if (characterCount(result) <= longestText) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    if (characterCount(committed) == 1) {
        QApplication::beep();
    } else {
        refuse(tr("The text was not typed: it has %1 characters, and a box holds at most %2."),
               committed);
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

void TextBox::dropEvent(QDropEvent* event) {
    // The drag is let in everywhere, so that a text too long is refused at the drop with a word
    // rather than by the pointer alone. Qt inserts a dropped text at the drop point, replacing
    // nothing (a box drags its own text as a copy).
    const QMimeData* dropped = event->mimeData();
    if (dropped->hasText() && !isReadOnly()) {
        const QString added = dropped->text();
        if (!fits(cursorPositionAt(event->position().toPoint()), 0, added)) {
            refuse(tr("The text was not dropped: it has %1 characters, and a box holds at most "
                      "%2."),
                   added);
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
            return;
        }
    }
    QLineEdit::dropEvent(event);
}
