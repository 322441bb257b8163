#include "accessibility/textboxaccessible.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QTextLayout>

#include "controls/textbox.h"

// QtDBus's hook for seeing each call made to the program before it is handled, exported by
// QtDBus since Qt 4 (its own debugging spy uses it) though declared in no public header.
void qDBusAddSpyHook(void (*hook)(const QDBusMessage& call));

namespace {

// Qt's AT-SPI bridge answers every call of the editable-text interface with true, whatever the
// box did with it: Qt's own interface for the edits gives no answer back (Qt 6.4 to 6.8 alike).
// A tool would take a refused edit for done. So each such call made to a box is looked at on the
// window's thread before the bridge hands it on: where the box will refuse it, the program
// answers false first, and the bridge's later answer is one the bus no longer waits for, which
// it drops.
void answerRefusedEdits(const QDBusMessage& call) {
    if (call.interface() != QLatin1String("org.a11y.atspi.EditableText")) {
        return;
    }
    const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
    const QString path = call.path();
    bool numbered = false;
    const QAccessible::Id id = path.mid(prefix.size()).toUInt(&numbered);
    if (!path.startsWith(prefix) || !numbered) {
        return;
    }
    auto* accessible = dynamic_cast<TextBoxAccessible*>(QAccessible::accessibleInterface(id));
    if (accessible == nullptr) {
        return;
    }
    // What the bridge will ask of the box, as the bridge reads the call.
    const QVariantList arguments = call.arguments();
    const auto number = [&arguments](int at) { return arguments.value(at).toInt(); };
    const auto* box = static_cast<const TextBox*>(accessible->object());
    const qsizetype size = box->text().size();
    bool takes = true;
    const QString member = call.member();
    if (member == QLatin1String("SetTextContents")) {
        takes = box->takesFromTool(0, size, arguments.value(0).toString());
    } else if (member == QLatin1String("InsertText")) {
        // The bridge makes the text `length` UTF-16 units long.
        QString text = arguments.value(1).toString();
        const qsizetype length = std::max(number(2), 0);
        text = length <= text.size() ? text.left(length)
                                     : text.leftJustified(length, QLatin1Char(' '));
        takes = box->takesFromTool(number(0), number(0), text);
    } else if (member == QLatin1String("PasteText")) {
        takes = box->takesFromTool(number(0), number(0), QGuiApplication::clipboard()->text());
    } else if (member == QLatin1String("DeleteText") || member == QLatin1String("CutText")) {
        takes = box->takesFromTool(number(0), number(1), QString());
    }
    if (takes) {
        return;
    }
    // The bridge's own connection to the accessibility bus, by the name Qt gives it.
    QDBusConnection bus(QStringLiteral("a11y"));
    if (bus.isConnected()) {
        bus.send(call.createReply(false));
    }
}

// What a screen reader is given of a box's text: all of it. D-Bus carries a text only up to a
// NUL, so a NUL is given as the sign that stands for it, one UTF-16 unit for one, so that every
// offset still names the same character.
QString readable(QString text) {
    return text.replace(QChar(u'\0'), QChar(u'\u2400'));
}

} // namespace

TextBoxAccessible::TextBoxAccessible(TextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
    static const bool answering = [] {
        qDBusAddSpyHook(&answerRefusedEdits);
        return true;
    }();
    Q_UNUSED(answering);
}

TextBox* TextBoxAccessible::box() const {
    return static_cast<TextBox*>(widget());
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text which) const {
    if (which == QAccessible::Value && !box()->text().isEmpty()) {
        return readable(box()->text());
    }
    return QAccessibleWidget::text(which);
}

void TextBoxAccessible::setText(QAccessible::Text which, const QString& text) {
    if (which != QAccessible::Value) {
        QAccessibleWidget::setText(which, text);
        return;
    }
    box()->replaceFromTool(0, box()->text().size(), text);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int TextBoxAccessible::selectionCount() const {
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        box()->deselect();
    }
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
}

int TextBoxAccessible::cursorPosition() const {
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position) {
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) {
        return {};
    }
    return readable(box()->text().mid(startOffset, endOffset - startOffset));
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textBeforeOffset(offsetOrCaret(offset), boundaryType,
                                                      startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAfterOffset(offsetOrCaret(offset), boundaryType,
                                                     startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAtOffset(offsetOrCaret(offset), boundaryType, startOffset,
                                                  endOffset);
}

int TextBoxAccessible::characterCount() const {
    return static_cast<int>(box()->text().size());
}

QRect TextBoxAccessible::characterRect(int offset) const {
    const QString all = box()->text();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    // The box lays its text out as one line in its font; the caret, which the box places, ties
    // that line to the screen whatever the box has scrolled.
    QTextLayout layout(all, box()->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal shift = caret.center().x() - line.cursorToX(box()->cursorPosition());
    const qreal left = line.cursorToX(offset);
    const qreal right = line.cursorToX(offset + 1);
    const QRect local(qRound(std::min(left, right) + shift), caret.top(),
                      qRound(std::abs(right - left)), caret.height());
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // A plain text box has no text attributes, so its whole text is one run, and every offset in
    // it (the caret's at the end too) lies in that run. Qt's own line edits answer an empty run at
    // the offset instead; Orca reads a line run by run (to find each part's language), and from
    // the empty runs at offsets 0 to n-1 it makes one run that ends at n-1: "Wilhelmina" would be
    // read as "Wilhelmin". Needed by Orca 43.1 with Qt 6.4 (Debian 12; the screen-reader check
    // hears "Wilhelmin" and "4" for "40" without it).
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
    box()->replaceFromTool(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
    box()->replaceFromTool(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    box()->replaceFromTool(startOffset, endOffset, text);
}
