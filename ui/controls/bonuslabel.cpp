#include "controls/bonuslabel.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "calc/money_elision.h"

BonusLabel::BonusLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // At the outer side of its box whatever the direction of the amount's own characters (an
    // Arabic currency symbol must not pull it to the left): the right, or the left where the
    // window is mirrored.
    setAlignment((QGuiApplication::isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight) |
                 Qt::AlignVCenter | Qt::AlignAbsolute);
}

void BonusLabel::setBonusText(const QString& text) {
    bonusText_ = text;
    showFitted();
}

void BonusLabel::showFitted() {
    const QFontMetrics metrics(font());
    const int space = contentsRect().width();
    const std::string fitted = calc::elideMoneyText(
        bonusText_.toStdString(), "\u2026", [&metrics, space](std::string_view candidate) {
            const QString shown = QString::fromUtf8(candidate.data(), qsizetype(candidate.size()));
            return metrics.horizontalAdvance(shown) <= space;
        });
    const QString shown = QString::fromStdString(fitted);
    const QString whole = shown == bonusText_ ? QString() : bonusText_;
    setAccessibleName(whole);
    setToolTip(whole);
    setText(shown);
}

void BonusLabel::copy() const {
    if (!bonusText_.isEmpty()) {
        QGuiApplication::clipboard()->setText(bonusText_);
    }
}

void BonusLabel::selectAll() {
    setSelection(0, int(text().size()));
}

void BonusLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void BonusLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A selection made with the mouse is also the X11 primary selection: the whole amount there
    // too.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection() && !bonusText_.isEmpty()) {
        clipboard->setText(bonusText_, QClipboard::Selection);
    }
}

void BonusLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click takes the whole amount, not the word under the pointer.
    QLabel::mouseDoubleClickEvent(event);
    selectAll();
}

void BonusLabel::contextMenuEvent(QContextMenuEvent* event) {
    // In Qt's own words for the same commands, as the menus of the text boxes beside it have
    // them in the user's language (asked under a name of its own, so that they stay Qt's texts
    // and never become the program's).
    const auto qtsWords = [](const char* text) {
        const char* const lineEdit = "QLineEdit";
        return QCoreApplication::translate(lineEdit, text);
    };
    QMenu menu(this);
    QAction* copyAction = menu.addAction(qtsWords("&Copy"), this, &BonusLabel::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(!bonusText_.isEmpty());
    QAction* selectAll = menu.addAction(qtsWords("Select All"), this,
                                        [this] { setSelection(0, int(text().size())); });
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setEnabled(!bonusText_.isEmpty());
    menu.exec(event->globalPos());
}

void BonusLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    showFitted();
}

void BonusLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        showFitted();
    }
}
