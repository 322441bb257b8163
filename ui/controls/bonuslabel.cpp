#include "controls/bonuslabel.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>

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
    outOfDate_ = false;
    showFitted();
}

void BonusLabel::showOutOfDate() {
    outOfDate_ = true;
    showFitted();
}

QString BonusLabel::fitted(const QString& text, const QFontMetrics& metrics, int width) {
    return QString::fromStdString(calc::elideMoneyText(
        text.toStdString(), "\u2026", [&metrics, width](std::string_view candidate) {
            const QString shown = QString::fromUtf8(candidate.data(), qsizetype(candidate.size()));
            return metrics.horizontalAdvance(shown) <= width;
        }));
}

void BonusLabel::showFitted() {
    const QString shown = fitted(bonusText_, QFontMetrics(font()), contentsRect().width());
    const QString whole = shown == bonusText_ ? QString() : bonusText_;
    setAccessibleName(whole);
    //: Said of the bonus after the name, hours or sales changed: to a screen reader, and as the
    //: bonus's tooltip.
    const QString outOfDate = outOfDate_ ? tr("Out of date: press Calculate for the figures now "
                                              "typed")
                                         : QString();
    setAccessibleDescription(outOfDate);
    setToolTip(whole.isEmpty() || outOfDate.isEmpty() ? whole + outOfDate
                                                      : whole + QLatin1Char('\n') + outOfDate);
    // Dimmed as the desktop dims a text that is there for information only.
    setForegroundRole(outOfDate_ ? QPalette::PlaceholderText : QPalette::WindowText);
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
    QMenu menu(this);
    // The words of the text boxes' own menus, which are Qt's, in Qt's translation: the same
    // command reads the same in every menu of the window, in the user's language. The context is
    // named through a variable, so that these stay Qt's texts and never become the program's.
    const char* const qtsContext = "QLineEdit";
    QAction* copyAction =
        menu.addAction(QCoreApplication::translate(qtsContext, "&Copy"), this, &BonusLabel::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(!bonusText_.isEmpty());
    QAction* selectAll = menu.addAction(QCoreApplication::translate(qtsContext, "Select All"), this,
                                        &BonusLabel::selectAll);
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
