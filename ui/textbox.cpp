#include "textbox.h"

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
    // Qt would cut any longer text down silently; every way in is checked before that.
    setMaxLength(longestText);
    connect(this, &QLineEdit::textChanged, this, &TextBox::holdCaretSteadyIfLong);
}

void TextBox::holdCaretSteadyIfLong() {
    const bool hold = hasFocus() && text().size() > longestBlinkingText;
    if (hold != caretHeld_) {
        caretHeld_ = hold;
        // The caret's flash time is the application's; -1 gives back the desktop's own.
        QGuiApplication::styleHints()->setCursorFlashTime(hold ? 0 : -1);
    }
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    holdCaretSteadyIfLong();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    holdCaretSteadyIfLong();
}

bool TextBox::fits(qsizetype length, qsizetype replaced) const {
    return text().size() - replaced + length <= longestText;
}

void TextBox::refuse(const QString& how, qsizetype length) {
    emit refused(how.arg(QLocale().toString(static_cast<qlonglong>(length)),
                         QLocale().toString(longestText)));
}

void TextBox::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!fits(pasted.size(), selectedText().size())) {
        refuse(tr("The text was not pasted: it has %1 characters, and a box holds at most %2."),
               pasted.size());
        return;
    }
    if (!pasted.isEmpty() || hasSelectedText()) {
        insert(pasted);
    }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // A typed character at a full box beeps, as in any program; Qt's own check would be silent.
    const QString typed = event->text();
    const bool typing = !typed.isEmpty() && typed.front().isPrint() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (typing && !isReadOnly() && !fits(typed.size(), selectedText().size())) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    const qsizetype replaced =
        hasSelectedText() ? selectedText().size() : std::max(0, event->replacementLength());
    if (!committed.isEmpty() && !fits(committed.size(), replaced)) {
        if (committed.size() == 1) {
            QApplication::beep();
        } else {
            refuse(tr("The text was not typed: it has %1 characters, and a box holds at most %2."),
                   committed.size());
        }
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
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
    // actions by their words only, in Qt's own translation.
    const QString pasteWords = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteWords) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this,
                    [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    menu->popup(event->globalPos());
}

bool TextBox::dropFits(const QDropEvent* event) const {
    if (!event->mimeData()->hasText()) {
        return true;
    }
    // Moving text within the box keeps its length.
    if (event->source() == this && event->dropAction() == Qt::MoveAction) {
        return true;
    }
    return fits(event->mimeData()->text().size(), 0);
}

void TextBox::dragMoveEvent(QDragMoveEvent* event) {
    QLineEdit::dragMoveEvent(event);
    if (!dropFits(event)) {
        event->ignore(); // the pointer shows that the text cannot go here
    }
}

void TextBox::dropEvent(QDropEvent* event) {
    if (!dropFits(event)) {
        refuse(tr("The text was not dropped: it has %1 characters, and a box holds at most %2."),
               event->mimeData()->text().size());
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}
