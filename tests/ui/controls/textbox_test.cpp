/*
 * Runs a fresh TextBox for each data row through its public calls and compares the outcome with
 * the row. The paste test fills the box, selects its tail, pastes from the clipboard, and expects
 * unchanged text and one exact refusal sentence. The caret test focuses the box, then watches the
 * application's cursor flash time as text goes in and is cleared. The clipboard and the flash time
 * are shared by the whole application, not owned by the box.
 */
#include <QApplication>
#include <QClipboard>
#include <QStyleHints>
#include <QtTest>

#include "controls/textbox.h"

// A text box alone: what its refusals say of the room it has, and its caret over long lines,
// both counted in characters as Unicode counts them.

class TextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void aRefusalSaysTheRoomLeft_data();
    void aRefusalSaysTheRoomLeft();
    void theCaretHoldsStillOverALongLineOfCharacters_data();
    void theCaretHoldsStillOverALongLineOfCharacters();
};

void TextBoxTest::aRefusalSaysTheRoomLeft_data() {
    QTest::addColumn<QString>("had");
    QTest::addColumn<int>("selected"); // characters selected at the end of what the box had
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("said");
    constexpr int limit = TextBox::longestText;
    const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units, one character
    const QString full(limit, QLatin1Char('7'));
    const auto left = [](const char* count) {
        return QStringLiteral("The text was not pasted: it is too long for the box (characters "
                              "left: %1).")
            .arg(QLatin1String(count));
    };
    // Selected text counts as room, since a paste replaces it: 0 free plus 10 selected leaves 10,
    // and 11 characters are one too many.
    QTest::newRow("over a part of a full box") << full << 10 << QString(11, u'1') << left("10");
    QTest::newRow("one character left")
        << full.left(limit - 1) << 0 << QStringLiteral("12") << left("1");
    // The box holds 65,528 UTF-16 units here, yet only 32,764 characters, so 3 are left for the 4
    // pasted.
    QTest::newRow("an emoji is one character")
        << emoji.repeated(limit - 3) << 0 << emoji.repeated(4) << left("3");
    QTest::newRow("into an empty box")
        << QString() << 0 << QString(limit + 1, u'1') << left("32767");
    // With no room at all the message has its own wording instead of a count of 0.
    QTest::newRow("a full box, even for one character")
        << full << 0 << QStringLiteral("1")
        << QStringLiteral("The text was not pasted: the box is full.");
}

void TextBoxTest::aRefusalSaysTheRoomLeft() {
    QFETCH(QString, had);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, said);
    TextBox box;
    box.setText(had);
    // Positions are in UTF-16 units, so the start comes from size(), not from a count of
    // characters.
    box.setSelection(int(had.size()) - selected, selected);
    QStringList refusals;
    connect(&box, &TextBox::refused, this, [&refusals](const QString& why) { refusals << why; });
    QGuiApplication::clipboard()->setText(pasted);
    box.pasteFrom(QClipboard::Clipboard);
    // A refused paste inserts nothing, not even the part that would fit, and leaves the selected
    // characters in place.
    QCOMPARE(box.text(), had);
    QTRY_COMPARE(refusals, QStringList{said});
}

void TextBoxTest::theCaretHoldsStillOverALongLineOfCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("held");
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("1,000 letters") << QString(1000, u'n') << false;
    QTest::newRow("1,001 letters") << QString(1001, u'n') << true;
    // 2,000 UTF-16 units, but no more characters than the 1,000 letters above.
    QTest::newRow("1,000 emoji") << emoji.repeated(1000) << false;
    QTest::newRow("1,001 emoji") << emoji.repeated(1001) << true;
}

void TextBoxTest::theCaretHoldsStillOverALongLineOfCharacters() {
    QFETCH(QString, text);
    QFETCH(bool, held);
    QStyleHints* hints = QGuiApplication::styleHints();
    const int desktop = hints->cursorFlashTime();
    // A desktop that already has blinking off would make the held and unheld rows look alike.
    QVERIFY(desktop != 0);
    TextBox box;
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    QTRY_VERIFY(box.hasFocus());
    box.setText(text);
    // A flash time of 0 is how Qt stops the caret blinking; 1,001 characters give 0, while 1,000
    // keep the desktop's value.
    QCOMPARE(hints->cursorFlashTime(), held ? 0 : desktop);
    box.clear();
    QCOMPARE(hints->cursorFlashTime(), desktop);
}

QTEST_MAIN(TextBoxTest)
#include "textbox_test.moc"
