#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStyleHints>
#include <QTemporaryFile>
#include <QtTest>

#include "app/seatlesswayland.h"
#include "controls/textbox.h"
#include "windowdriver.h"

namespace {

// What a text box's refusal says, whole, for a text refused by `way` where the box had room for
// `room` more characters.
QString refusal(const QString& way, int room) {
    QString how = QStringLiteral("pasted");
    if (way == QLatin1String("drop")) {
        how = QStringLiteral("dropped");
    } else if (way.startsWith(QLatin1String("commit"))) {
        how = QStringLiteral("typed");
    } else if (way.startsWith(QLatin1String("tool"))) {
        how = QStringLiteral("entered");
    }
    if (room == 0) {
        return QStringLiteral("The text was not %1: the box is full.").arg(how);
    }
    return QStringLiteral("The text was not %1: it is too long for the box (characters left: %2).")
        .arg(how, QString::number(room));
}

// Drags `dragged` onto `box` as the window system does: the drop comes only where the last move
// over the box was accepted; a drag refused there ends with a leave, let go over the box.
void dragOnto(QWidget* box, QMimeData* dragged) {
    const QPoint at = box->rect().center();
    QCursor::setPos(box->mapToGlobal(at));
    QDragEnterEvent enter(at, Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    if (enter.isAccepted() && move.isAccepted()) {
        QDropEvent drop(QPointF(at), Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(box, &leave);
    }
}

} // namespace

// The window's own controls as a user meets them in the window: the text boxes' caret and what they
// take, the bonus label's copy and elision, and the sign beside a figure not read whole.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyWithNothingSelectedCopiesTheBonus_data();
    void copyWithNothingSelectedCopiesTheBonus();
    void anIdleCaretStopsBlinking();
    void aBonusTooWideForItsLabelIsElided();
    void aFigureNotReadWholeIsMarked_data();
    void aFigureNotReadWholeIsMarked();
    void theReadAsSignStandsInTheFreeRoomBesideItsBox();
    void textBoxesTakeTextWholeOrNotAtAll_data();
    void textBoxesTakeTextWholeOrNotAtAll();
    void invisibleCharactersInAFigureAreKeptAsEntered_data();
    void invisibleCharactersInAFigureAreKeptAsEntered();
    void aHugePasteIsRefusedAndTheWindowAnswers();
    void aLongTextHoldsTheCaretSteady();
    void theFocusShowsOnEveryButtonUnlikeTheDefault();

private:
    WindowDriver ui;
};

void ControlsTest::init() {
    const QString failure = ui.open();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void ControlsTest::cleanup() {
    ui.close();
}

void ControlsTest::copyWithNothingSelectedCopiesTheBonus_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<bool>("selecting");
    for (const char* box : {"txtName", "txtHours", "txtSales"}) {
        QTest::newRow(QByteArray(box).append("_nothing_selected").constData())
            << QByteArray(box) << false;
        QTest::newRow(QByteArray(box).append("_all_selected").constData())
            << QByteArray(box) << true;
    }
}

void ControlsTest::copyWithNothingSelectedCopiesTheBonus() {
    QFETCH(QByteArray, box);
    QFETCH(bool, selecting);
    ui.type("txtName", QStringLiteral("Wilhelmina"));
    ui.type("txtHours", QStringLiteral("37"));
    ui.type("txtSales", QStringLiteral("12345.67"));
    ui.key(Qt::Key_Return);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ui.box(box.constData())->setFocus();
    if (selecting) {
        ui.box(box.constData())->selectAll();
    } else {
        ui.box(box.constData())->deselect();
    }
    QTest::keyClick(ui.box(box.constData()), Qt::Key_C, Qt::ControlModifier);
    // With a selection, Ctrl+C copies it, as always; with none, the whole bonus.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                 selecting ? ui.box(box.constData())->text() : QStringLiteral("$57.10"));
}

void ControlsTest::anIdleCaretStopsBlinking() {
    QStyleHints* hints = QGuiApplication::styleHints();
    // The box blinks again for ten seconds after each time it gets the focus: a failure says
    // when it did, and when the window lost and got back its activation meanwhile.
    QElapsedTimer since;
    QStringList focusChanges;
    QObject watch;
    connect(qApp, &QApplication::focusChanged, &watch,
            [&since, &focusChanges](QWidget* from, QWidget* to) {
                focusChanges << QStringLiteral("%1 ms: %2 to %3")
                                    .arg(since.elapsed())
                                    .arg(from ? from->objectName() : QStringLiteral("none"),
                                         to ? to->objectName() : QStringLiteral("none"));
            });
    since.start();
    ui.type("txtName", QStringLiteral("W"));
    QVERIFY(hints->cursorFlashTime() > 0);
    // Ten seconds without a key or a click, as GTK's caret: then it stays lit, and the idle
    // window wakes nothing up.
    QTRY_VERIFY2_WITH_TIMEOUT(
        hints->cursorFlashTime() == 0,
        qPrintable(QStringLiteral("still blinking after %1 ms; focus changes: %2")
                       .arg(since.elapsed())
                       .arg(focusChanges.join(QStringLiteral(", ")))),
        TextBox::blinkingMilliseconds + 2000);
    ui.type("txtName", QStringLiteral("i"));
    QVERIFY(hints->cursorFlashTime() > 0);
    QCOMPARE(ui.box("txtName")->text(), QStringLiteral("Wi"));
}

void ControlsTest::aBonusTooWideForItsLabelIsElided() {
    ui.type("txtHours", QStringLiteral("160"));
    ui.type("txtSales", QStringLiteral("922337203685477"));
    ui.key(Qt::Key_Return);
    const QString full = QStringLiteral("$18,446,744,073,709.54");
    QLabel* bonus = ui.label("lblBonus");
    QVERIFY2(bonus->text().startsWith(QStringLiteral("$\u2026")), qPrintable(bonus->text()));
    QVERIFY(bonus->text().endsWith(QStringLiteral(".54")));
    QVERIFY(bonus->fontMetrics().horizontalAdvance(bonus->text()) <= bonus->width());
    QCOMPARE(bonus->toolTip(), full);
    QCOMPARE(QAccessible::queryAccessibleInterface(bonus)->text(QAccessible::Name), full);

    // A bonus that fits shows as it is again, and is read as shown.
    ui.box("txtSales")->setText(QStringLiteral("500000"));
    ui.key(Qt::Key_Return);
    QCOMPARE(bonus->text(), QStringLiteral("$10,000.00"));
    QVERIFY(bonus->toolTip().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(bonus)->text(QAccessible::Name),
             QStringLiteral("$10,000.00"));
}

void ControlsTest::aFigureNotReadWholeIsMarked_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("hoursNote"); // empty: read whole, no mark
    QTest::addColumn<QString>("salesNote");
    QTest::addColumn<QString>("spoken");
    const auto row = [](const char* tag, const char* hours, const char* sales, const char* locale,
                        const char* hoursNote, const char* salesNote, const char* spoken) {
        QTest::newRow(tag) << QString::fromUtf8(hours) << QString::fromUtf8(sales)
                           << QString::fromLatin1(locale) << QString::fromUtf8(hoursNote)
                           << QString::fromUtf8(salesNote) << QString::fromUtf8(spoken);
    };
    // What other calculators read as the figure meant, and the program reads by its own rule.
    row("grouped sales", "37", "12,345.67", "en_US", "", "Read as 12: the comma ends the number",
        "Bonus Earned $0.06. Store Sales read as 12.");
    row("dollar sign", "37", "$12,345.67", "en_US", "",
        "Read as 0: a number cannot start with \u201c$\u201d",
        "Bonus Earned $0.00. Store Sales read as 0.");
    row("German grouping, English numbers", "37", "12.345,67", "en_US", "",
        "Read as 12.345: the comma ends the number",
        "Bonus Earned $0.06. Store Sales read as 12.345.");
    // The number is written as it is read, whatever the locale writes: the period is what the
    // rule took as the decimal point, and Arabic settings get the digits 0 to 9 that were read.
    row("German grouping, German numbers", "37", "12.345,67", "de_DE", "",
        "Read as 12.345: the comma ends the number",
        "Bonus Earned $0.06. Store Sales read as 12.345.");
    row("Arabic settings", "37", "12.5,1", "ar_EG", "", "Read as 12.5: the comma ends the number",
        "Bonus Earned $0.06. Store Sales read as 12.5.");
    row("a tiny figure", "37", "5e-7x", "en_US", "", "Read as 0.0000005: “x” ends the number",
        "Bonus Earned $0.00. Store Sales read as 0.0000005.");
    row("two periods", "37", "12.34.56", "en_US", "",
        "Read as 12.34: the second period ends the number",
        "Bonus Earned $0.06. Store Sales read as 12.34.");
    row("a period after an exponent", "37", "1e5.", "en_US", "",
        "Read as 100000: the period ends the number",
        "Bonus Earned $462.50. Store Sales read as 100000.");
    row("a lone combining mark",
        "́"
        "37",
        "12345.67", "en_US", "Read as 0: a number cannot start with a combining mark (U+0301)", "",
        "Bonus Earned $0.00. Hours Worked read as 0.");
    row("a combining mark after digits", "37́", "12345.67", "en_US",
        "Read as 37: a combining mark (U+0301) ends the number", "",
        "Bonus Earned $57.10. Hours Worked read as 37.");
    row("decimal comma in sales", "160", "100,99", "en_US", "",
        "Read as 100: the comma ends the number", "Bonus Earned $2.00. Store Sales read as 100.");
    row("decimal comma in hours", "37,5", "12345.67", "en_US",
        "Read as 37: the comma ends the number", "",
        "Bonus Earned $57.10. Hours Worked read as 37.");
    row("hours and minutes", "40:30", "12345.67", "en_US", "Read as 40: the colon ends the number",
        "", "Bonus Earned $61.73. Hours Worked read as 40.");
    row("letters", "abc", "12345.67", "en_US",
        "Read as 0: a number cannot start with \u201ca\u201d", "",
        "Bonus Earned $0.00. Hours Worked read as 0.");
    row("empty hours", "", "12345.67", "en_US", "Read as 0: the box is empty", "",
        "Bonus Earned $0.00. Hours Worked read as 0.");
    row("both", "", "$5", "en_US", "Read as 0: the box is empty",
        "Read as 0: a number cannot start with \u201c$\u201d",
        "Bonus Earned $0.00. Hours Worked read as 0. Store Sales read as 0.");
    row("full-width digits", "37", "\uff11\uff12\uff13", "en_US", "",
        "Read as 0: only the digits 0 to 9 are read, not \u201c\uff11\u201d",
        "Bonus Earned $0.00. Store Sales read as 0.");
    row("an invisible character", "37", "12\u200b345.67", "en_US", "",
        "Read as 12: an invisible character (U+200B) ends the number",
        "Bonus Earned $0.06. Store Sales read as 12.");
    row("a no-break space", "37", "12\u00a0345.67", "en_US", "",
        "Read as 12: a space other than the plain blank (U+00A0) ends the number",
        "Bonus Earned $0.06. Store Sales read as 12.");
    // Read whole, with nothing to tell: no mark, and the bonus spoken alone.
    row("plain figures", "37", "12345.67", "en_US", "", "", "Bonus Earned $57.10");
    row("blanks dropped, exponent", " 160 ", "1 5e2", "en_US", "", "", "Bonus Earned $30.00");
    row("a period at the end", "8.", "1600.", "en_US", "", "", "Bonus Earned $1.60");
}

void ControlsTest::aFigureNotReadWholeIsMarked() {
    QFETCH(QString, hours);
    QFETCH(QString, sales);
    QFETCH(QString, locale);
    QFETCH(QString, hoursNote);
    QFETCH(QString, salesNote);
    QFETCH(QString, spoken);
    // The bridge reaches the accessibility bus a moment after the program has started.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs the platform's accessibility bridge (with_xvfb.sh)", 10000);
    ui.window()->setLocale(QLocale(locale));
    // Typed where the keys have the characters; pasted where they have none, as a user gets them.
    for (const auto& [name, text] : {std::pair{"txtHours", hours}, {"txtSales", sales}}) {
        const bool typeable =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x7f; });
        if (typeable) {
            ui.type(name, text);
        } else {
            ui.box(name)->setFocus();
            ui.box(name)->insert(text);
        }
    }
    const QList<QRect> before = ui.geometries();
    const SpokenNotifications notifications;
    ui.key(Qt::Key_Return);
    QTRY_COMPARE(notifications.spoken, QStringList{spoken});
    // The rule stands: the figures as typed, Print enabled, every control where it was.
    QCOMPARE(ui.box("txtHours")->text(), hours);
    QCOMPARE(ui.box("txtSales")->text(), sales);
    QVERIFY(ui.button("cmdPrint")->isEnabled());
    QCOMPARE(ui.geometries(), before);
    for (const auto& [name, note] : {std::pair{"txtHours", hoursNote}, {"txtSales", salesNote}}) {
        QLineEdit* box = ui.box(name);
        const auto* mark =
            ui.window()->findChild<QLabel*>(QLatin1String(name) + QLatin1String("ReadAs"));
        QVERIFY(mark != nullptr);
        QCOMPARE(mark->isVisible(), !note.isEmpty());
        QCOMPARE(box->toolTip(), note);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), note);
        if (note.isEmpty()) {
            continue;
        }
        // Beside the box, in its frame, covering no control.
        QCOMPARE(mark->toolTip(), note);
        QVERIFY(mark->parentWidget()->rect().contains(mark->geometry()));
        QVERIFY(!mark->pixmap().isNull());
        for (QWidget* control : mark->parentWidget()->findChildren<QWidget*>()) {
            if (control != mark && control->isVisible()) {
                QVERIFY2(!control->geometry().intersects(mark->geometry()),
                         qPrintable(control->objectName()));
            }
        }
        // Any edit takes the mark away: the note was about the text that was read.
        ui.type(name, QStringLiteral("9"));
        QVERIFY(!mark->isVisible());
        QVERIFY(box->toolTip().isEmpty());
        QVERIFY(
            QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description).isEmpty());
    }
}

void ControlsTest::theReadAsSignStandsInTheFreeRoomBesideItsBox() {
    // In every language and either direction: beside the box on the side away from its caption,
    // in the frame, covering no control, saying what it says in the program's language.
    ui.type("txtHours", QStringLiteral("37,5"));
    ui.type("txtSales", QStringLiteral("12,345.67"));
    ui.key(Qt::Key_Return);
    for (const char* name : {"txtHours", "txtSales"}) {
        QLineEdit* box = ui.box(name);
        auto* mark =
            ui.window()->findChild<QLabel*>(QLatin1String(name) + QLatin1String("ReadAs"));
        QVERIFY(mark != nullptr);
        QVERIFY2(mark->isVisible(), name);
        QVERIFY(!mark->toolTip().isEmpty());
        QCOMPARE(box->toolTip(), mark->toolTip());
        QVERIFY(mark->parentWidget()->rect().contains(mark->geometry()));
        // Seen: dark strokes against the frame's ground, whatever icons the desktop has.
        const QImage sign = mark->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < sign.height(); ++y) {
            for (int x = 0; x < sign.width(); ++x) {
                darkest = std::min(darkest, qGray(sign.pixel(x, y)));
            }
        }
        QVERIFY2(darkest < qGray(mark->palette().color(QPalette::Window).rgb()) - 60,
                 qPrintable(QString::number(darkest)));
        const QRect caption =
            ui.label(name == QByteArray("txtHours") ? "Label2" : "Label3")->geometry();
        QVERIFY2((mark->x() > box->x()) == (caption.x() < box->x()), name);
        for (QWidget* control : mark->parentWidget()->findChildren<QWidget*>()) {
            if (control != mark && control->isVisible()) {
                QVERIFY2(!control->geometry().intersects(mark->geometry()),
                         qPrintable(control->objectName()));
            }
        }
    }
}

void ControlsTest::textBoxesTakeTextWholeOrNotAtAll_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("had"); // characters in the box before, all selected when `over`
    QTest::addColumn<bool>("over");
    QTest::addColumn<int>("added"); // characters in the text, each a `character`
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("taken");
    constexpr int limit = 32767;
    const auto row = [](const char* tag, const char* way, int had, bool over, int added, bool taken,
                        const QString& character = QStringLiteral("1")) {
        QTest::newRow(tag) << QString::fromLatin1(way) << had << over << added << character
                           << taken;
    };
    const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units, one character
    row("Ctrl+V up to the limit", "Ctrl+V", limit - 5, false, 5, true);
    row("Ctrl+V one past it", "Ctrl+V", limit - 5, false, 6, false);
    row("Ctrl+V into an empty box, one past it", "Ctrl+V", 0, false, limit + 1, false);
    row("Ctrl+V over the selection of a full box", "Ctrl+V", limit, true, 10, true);
    row("Ctrl+V at a full box", "Ctrl+V", limit, false, 2, false);
    row("Shift+Insert one past it", "Shift+Insert", limit - 5, false, 6, false);
    row("menu Paste up to the limit", "menu", limit - 5, false, 5, true);
    row("menu Paste one past it", "menu", limit - 5, false, 6, false);
    row("middle button one past it", "middle", limit - 5, false, 6, false);
    row("middle button up to the limit", "middle", limit - 5, false, 5, true);
    row("drop up to the limit", "drop", limit - 5, false, 5, true);
    row("drop one past it", "drop", limit - 5, false, 6, false);
    row("a key at a full box", "key", limit, false, 1, false);
    row("a key over the selection of a full box", "key", limit, true, 1, true);
    // Another program's clipboard, with a NUL amid the text: taken whole, or refused whole.
    row("another program's text with a NUL, up to the limit", "xclip", limit - 5, false, 5, true);
    row("another program's text with a NUL, one past it", "xclip", limit - 5, false, 6, false);
    row("input method commit up to the limit", "commit", limit - 5, false, 5, true);
    row("input method commit one past it", "commit", limit - 5, false, 6, false);
    row("input method commit over the selection of a full box", "commit", limit, true, 10, true);
    row("input method commit of what it composed, at a full box", "commit replacing", limit, false,
        5, true);
    // Replacing what lies past the end of the text replaces nothing.
    row("input method commit replacing past the end, one past the limit", "commit after caret",
        limit - 5, false, 6, false);
    row("input method commit of one character at a full box", "commit", limit, false, 1, false);
    row("assistive tool's insert up to the limit", "tool insert", limit - 5, false, 5, true);
    row("assistive tool's insert one past it", "tool insert", limit - 5, false, 6, false);
    row("assistive tool's replace of a full box", "tool replace", limit, true, limit, true);
    row("assistive tool's replace one past the limit", "tool replace", 10, true, limit + 1, false);
    row("assistive tool's set one past the limit", "tool set", 10, true, limit + 1, false);
    // Characters are counted as Unicode counts them, an emoji as one.
    row("16,384 emoji pasted into an empty box", "Ctrl+V", 0, false, 16384, true, emoji);
    row("as many emoji as the box holds, set by a tool", "tool set", 0, true, limit, true, emoji);
    row("an emoji more than the box holds, pasted", "Ctrl+V", 0, false, limit + 1, false, emoji);
    row("an emoji more than the box holds, committed", "commit", 0, false, limit + 1, false, emoji);
}

void ControlsTest::textBoxesTakeTextWholeOrNotAtAll() {
    QFETCH(QString, way);
    QFETCH(int, had);
    QFETCH(bool, over);
    QFETCH(int, added);
    QFETCH(QString, character);
    QFETCH(bool, taken);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (way == QLatin1String("middle") && !clipboard->supportsSelection()) {
        QSKIP("this window system has no selection to paste with the middle button");
    }
    if (way == QLatin1String("xclip") && QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("another program's clipboard is an X server's here: runs on an X server only");
    }
    QLineEdit* box = ui.box("txtName");
    const QString before(had, QLatin1Char('7'));
    QString text = character.repeated(added);
    if (way == QLatin1String("xclip")) {
        text[added / 2] = QChar(u'\0');
    }
    box->setText(before);
    box->setFocus();
    if (over) {
        box->selectAll();
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleEditableTextInterface* tool = accessible->editableTextInterface();
    QVERIFY(tool != nullptr);
    QProcess holder; // another program, holding the clipboard
    const MessageBoxAnswerer answers;
    if (way == QLatin1String("key")) {
        QTest::keyClick(box, Qt::Key_1);
    } else if (way == QLatin1String("drop")) {
        QMimeData dragged;
        dragged.setText(text);
        dragOnto(box, &dragged);
    } else if (way.startsWith(QLatin1String("commit"))) {
        QInputMethodEvent composing(character.repeated(added), {});
        QApplication::sendEvent(box, &composing);
        QInputMethodEvent commit;
        if (way == QLatin1String("commit replacing")) { // the input method's own last characters
            commit.setCommitString(text, -added, added);
        } else if (way == QLatin1String("commit after caret")) {
            commit.setCommitString(text, 0, added);
        } else {
            commit.setCommitString(text);
        }
        QApplication::sendEvent(box, &commit);
    } else if (way == QLatin1String("tool insert")) {
        tool->insertText(int(box->text().size()), text);
    } else if (way == QLatin1String("tool replace")) {
        tool->replaceText(0, int(box->text().size()), text);
    } else if (way == QLatin1String("tool set")) {
        accessible->setText(QAccessible::Value, text);
    } else if (way == QLatin1String("middle")) {
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, box->rect().center());
    } else if (way == QLatin1String("xclip")) {
        clipboard->clear();
        holder.start(QStringLiteral("xclip"), {"-quiet", "-selection", "clipboard", "-i"});
        QVERIFY(holder.waitForStarted());
        holder.write(text.toUtf8());
        holder.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(!clipboard->ownsClipboard() && clipboard->mimeData()->hasText(),
                                 10000);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        clipboard->setText(text);
        if (way == QLatin1String("Ctrl+V")) {
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Shift+Insert")) {
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            const QPoint at = box->rect().center();
            QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
            QApplication::sendEvent(box, &menuEvent);
            QMenu* menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
            QAction* paste = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith(QStringLiteral("&Paste"))) {
                    paste = action;
                }
            }
            QVERIFY(paste != nullptr);
            menu->close();
            paste->trigger();
        }
    }
    if (taken) {
        if (way == QLatin1String("drop") || way == QLatin1String("middle")) { // at the pointer
            QCOMPARE(box->text().size(), before.size() + text.size());
            QCOMPARE(box->text().count(character), added);
        } else if (way == QLatin1String("commit replacing")) {
            QCOMPARE(box->text(), before.left(had - added) + text);
        } else {
            QCOMPARE(box->text(), over ? text : before + text);
        }
        QTest::qWait(50);
        QVERIFY2(answers.text.isEmpty(), qPrintable(answers.text));
    } else {
        // Refused whole: the box keeps what it had, and a message says why, but for one typed
        // character, which beeps.
        QCOMPARE(box->text().size(), before.size());
        QCOMPARE(box->text(), before);
        if (added == 1) {
            QTest::qWait(50);
            QVERIFY2(answers.text.isEmpty(), qPrintable(answers.text));
        } else {
            QTRY_VERIFY(!answers.text.isEmpty());
            const int room = over ? TextBox::longestText : TextBox::longestText - had;
            QCOMPARE(answers.text, refusal(way, room));
        }
    }
    QCOMPARE(ui.focused(), box);
    if (holder.state() != QProcess::NotRunning) {
        holder.kill();
        holder.waitForFinished();
    }
}

void ControlsTest::invisibleCharactersInAFigureAreKeptAsEntered_data() {
    QTest::addColumn<QChar>("invisible");
    QTest::newRow("left-to-right mark") << QChar(0x200E);
    QTest::newRow("right-to-left mark") << QChar(0x200F);
    QTest::newRow("left-to-right isolate") << QChar(0x2066);
    QTest::newRow("pop directional isolate") << QChar(0x2069);
    QTest::newRow("byte order mark") << QChar(0xFEFF);
    QTest::newRow("NUL") << QChar(0x0000);
    QTest::newRow("bell") << QChar(0x0007);
}

void ControlsTest::invisibleCharactersInAFigureAreKeptAsEntered() {
    // Taking such a character out could change what the box shows (a direction mark moves its
    // neighbours, Qt draws a control character as a blank), so the box keeps the figure as it
    // came, pasted or set by a tool, and the number-reading rule reads it as ever.
    QFETCH(QChar, invisible);
    const QString hours = QStringLiteral("3") + invisible + QStringLiteral("7");
    QGuiApplication::clipboard()->setText(hours);
    ui.box("txtHours")->setFocus();
    ui.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ui.box("txtHours")->text(), hours);
    QAccessible::queryAccessibleInterface(ui.box("txtSales"))
        ->setText(QAccessible::Value, QStringLiteral("12345.67"));
    ui.key(Qt::Key_Return);
    QCOMPARE(ui.box("txtHours")->text(), hours);
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$4.63")); // 3 hours: reading stops
}

void ControlsTest::aHugePasteIsRefusedAndTheWindowAnswers() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("pastes through the X clipboard: runs on an X server only");
    }
    // 16 MiB of digits on the real clipboard, held by another program, as a user's accidental
    // copy of a whole file.
    QTemporaryFile huge;
    QVERIFY(huge.open());
    const QByteArray block(1 << 20, '4');
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(huge.write(block), block.size());
    }
    huge.close();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QProcess holder;
    holder.start(QStringLiteral("xclip"),
                 {"-quiet", "-selection", "clipboard", "-i", huge.fileName()});
    QVERIFY(holder.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!clipboard->ownsClipboard() && clipboard->mimeData()->hasText(),
                             10000);

    ui.type("txtSales", QStringLiteral("12345.67"));
    const QStringList before = ui.state();
    const MessageBoxAnswerer answers;
    QElapsedTimer clock;
    clock.start();
    QProcess keys; // real X input, through the server
    keys.start(QStringLiteral("xdotool"), {"key", "--clearmodifiers", "ctrl+v"});
    QTRY_VERIFY_WITH_TIMEOUT(!answers.text.isEmpty(), 30000);
    qInfo("a 16 MiB paste was refused %lld ms after the key",
          static_cast<long long>(clock.elapsed()));
    QVERIFY2(answers.text.contains(QStringLiteral("not pasted")) &&
                 answers.text.contains(QStringLiteral("32759")), // the room beside 12345.67
             qPrintable(answers.text));
    QCOMPARE(ui.state(), before);
    QTRY_COMPARE(keys.state(), QProcess::NotRunning);

    // Afterwards the window answers at once, and takes keys from the X server as before.
    const AnswerWatch watch;
    keys.start(QStringLiteral("xdotool"), {"key", "9"});
    QTRY_COMPARE(ui.box("txtSales")->text(), QStringLiteral("12345.679"));
    QTest::qWait(500);
    QVERIFY2(watch.longestMs() < 100, qPrintable(QString::number(watch.longestMs())));
    holder.kill();
    QVERIFY(holder.waitForFinished());
}

void ControlsTest::aLongTextHoldsTheCaretSteady() {
    // A blink over a long line redraws all of it: the caret stays lit while such a box has the
    // focus, and blinks at the desktop's pace again everywhere else.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int desktop = hints->cursorFlashTime();
    ui.box("txtName")->setFocus();
    ui.box("txtName")->setText(QString(5000, QLatin1Char('n')));
    QCOMPARE(hints->cursorFlashTime(), 0);
    ui.key(Qt::Key_Tab);
    QCOMPARE(ui.focused(), ui.box("txtHours"));
    QCOMPARE(hints->cursorFlashTime(), desktop);
    ui.key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(hints->cursorFlashTime(), 0);
    ui.key(Qt::Key_Escape); // Clear empties the name
    QCOMPARE(ui.focused(), ui.box("txtName"));
    QCOMPARE(hints->cursorFlashTime(), desktop);
}

void ControlsTest::theFocusShowsOnEveryButtonUnlikeTheDefault() {
    // Where the keys go must show on each button, whatever the theme draws, and must not look like
    // what marks the default button, which Enter clicks from a box: a focused Calculate looks
    // other than Calculate as the default while the focus is in a box, and a focused Clear other
    // than Clear unfocused and other than Clear as the default.
    ui.key(Qt::Key_Return); // Print enabled: every button can take the focus
    QCOMPARE(ui.focused(), ui.box("txtName"));
    const QList<const char*> buttons{"cmdCalculate", "cmdClear", "cmdPrint", "cmdExit"};
    const auto look = [this](const char* name) { return ui.button(name)->grab().toImage(); };
    // The pixels in which two looks of a button differ as an eye sees it.
    const auto markedlyDifferent = [](const QImage& one, const QImage& other) {
        if (one.size() != other.size()) {
            return -1;
        }
        int pixels = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                pixels += qAbs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) >= 48 ? 1 : 0;
            }
        }
        return pixels;
    };
    QMap<QByteArray, QImage> unfocused;
    QMap<QByteArray, QImage> asTheDefault;
    for (const char* name : buttons) {
        unfocused.insert(name, look(name));
    }
    asTheDefault.insert("cmdCalculate", unfocused.value("cmdCalculate"));
    for (const char* name : buttons.mid(1)) {
        ui.button(name)->setDefault(true);
        asTheDefault.insert(name, look(name));
    }
    ui.button("cmdCalculate")->setDefault(true);
    // Tab from the name to each button in turn, as a user does.
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Tab);
    for (const char* name : buttons) {
        ui.key(Qt::Key_Tab);
        QCOMPARE(ui.focused(), ui.button(name));
        QVERIFY(ui.button("cmdCalculate")->isDefault());
        const QImage focused = look(name);
        const int fromUnfocused = markedlyDifferent(focused, unfocused.value(name));
        const int fromDefault = markedlyDifferent(focused, asTheDefault.value(name));
        QVERIFY2(fromUnfocused >= 20 && fromDefault >= 20,
                 qPrintable(QStringLiteral("%1 with the focus differs in %2 pixels from itself "
                                           "without, in %3 from itself as the default")
                                .arg(QLatin1String(name))
                                .arg(fromUnfocused)
                                .arg(fromDefault)));
    }
}

int main(int argc, char* argv[]) {
    avoidTextInputWithoutASeat(); // as the program does before its application starts
    QApplication app(argc, argv);
    ControlsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "controls_test.moc"
