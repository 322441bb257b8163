#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include "controls/bonuslabel.h"
#include "controls/textbox.h"
#include "window/language.h"

// The bonus label's context menu, in the user's language.

namespace {

// The words of a menu's action, without the key Qt writes after a tab.
QString words(const QAction* action) {
    return action->text().section(QLatin1Char('\t'), 0, 0);
}

// The words of the text box's own menu entry for `key`, known by the key Qt writes beside it.
QString textBoxWords(QKeySequence::StandardKey key) {
    TextBox box;
    box.setText(QStringLiteral("12"));
    box.selectAll();
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    const QString keyText = QKeySequence(key).toString(QKeySequence::NativeText);
    for (const QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 1) == keyText) {
            return words(action);
        }
    }
    return {};
}

} // namespace

class BonusLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installTranslations(); }
    void theMenuSaysWhatTheTextBoxesMenusSay();
};

void BonusLabelTest::theMenuSaysWhatTheTextBoxesMenusSay() {
    // Copy and Select All read as in the text boxes' menus beside it: Qt's own words, in Qt's
    // translation for the user's language.
    BonusLabel label;
    label.setBonusText(QStringLiteral("$57.10"));
    label.resize(200, 30);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QStringList shown;
    bool enabled = false;
    QTimer::singleShot(0, &label, [&shown, &enabled] {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (const QAction* action : menu->actions()) {
            shown << words(action);
            enabled = action->isEnabled();
        }
        menu->close();
    });
    const QPoint at = label.rect().center();
    QContextMenuEvent opened(QContextMenuEvent::Mouse, at, label.mapToGlobal(at));
    QApplication::sendEvent(&label, &opened);

    const QStringList boxes{textBoxWords(QKeySequence::Copy),
                            textBoxWords(QKeySequence::SelectAll)};
    QVERIFY2(!boxes.contains(QString()), qPrintable(boxes.join(", ")));
    QCOMPARE(shown, boxes);
    QVERIFY(enabled);
    // Where Qt has words for the language, they are not the English ones.
    if (!programLanguage().isEmpty() &&
        QCoreApplication::translate("QLineEdit", "&Copy") != QLatin1String("&Copy")) {
        QVERIFY2(shown.first() != QLatin1String("&Copy"), qPrintable(shown.first()));
    }
}

QTEST_MAIN(BonusLabelTest)
#include "bonuslabel_test.moc"
