#include <algorithm>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include "app/seatlesswayland.h"
#include "runlanguage.h"
#include "window/language.h"
#include "window/windowfont.h"
#include "windowdriver.h"

// The window's controls, keyboard and commands, worked as a user works them: the control table, the
// tab order and the keys, each command, the help, the window's language and its end.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theRequestedPlatformThemeIsInEffect();
    void startState();
    void helpAndTooltipsNameTheKeys();
    void startLoadsNoPrintSystem();
    void controlTable_data();
    void controlTable();
    void everyCaptionShowsInFull();
    void tabOrder_data();
    void tabOrder();
    void enterFromATextBoxCalculates();
    void enterOnAFocusedButtonClicksThatButton();
    void escapeClearsFromEachTextBox_data();
    void escapeClearsFromEachTextBox();
    void accessKeyCOnlyMovesTheFocus();
    void accessKeysClickTheirButtons();
    void qtsOwnWordsSpeakTheProgramsLanguage();
    void captionsReadBackFromTheScreen();
    void disabledPrintAccessKeyDoesNothing();
    void calculate_data();
    void calculate();
    void calculateTwiceAndAfterClear();
    void overflowKeepsTheWindowAsItWas_data();
    void overflowKeepsTheWindowAsItWas();
    void theOverflowMessageWritesItsBoundsAsTyped();
    void messagesUseTheUsersLanguage();
    void theLanguagesCharactersAreDrawnInItsOwnForms();
    void clickingTheButtonsRunsTheCommands();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void closingFromTheFrameEndsTheProgram();

private:
    // What Clear leaves: name and hours empty, sales and bonus as they were, Print disabled and the
    // focus in the name.
    void expectCleared(const QString& sales, const QString& bonus) {
        QVERIFY(ui.box("txtName")->text().isEmpty());
        QVERIFY(ui.box("txtHours")->text().isEmpty());
        QCOMPARE(ui.box("txtSales")->text(), sales);
        QCOMPARE(ui.label("lblBonus")->text(), bonus);
        QVERIFY(!ui.button("cmdPrint")->isEnabled());
        QCOMPARE(ui.focused(), ui.box("txtName"));
    }

    // Whether the window has the control table's own size, every text fitting its control at the
    // desktop's font; otherwise it has grown by grownBy().
    bool atTheTablesSize() { return ui.window()->width() == 279; }
    double grownBy() { return ui.window()->width() / 279.0; }

    WindowDriver ui;
};

void WindowTest::init() {
    const QString failure = ui.open();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void WindowTest::cleanup() {
    ui.close();
}

void WindowTest::theRequestedPlatformThemeIsInEffect() {
    // Qt falls back to no theme without a word when the one asked for cannot load; each theme run
    // must really have its theme. The plugin themes show in the process's map, the built-in ones in
    // the icon theme they choose.
    const QString theme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    if (theme == QLatin1String("gtk3")) {
        QVERIFY(mapped.contains("platformthemes/libqgtk3.so"));
    } else if (theme == QLatin1String("qt6ct")) {
        QVERIFY(mapped.contains("platformthemes/libqt6ct.so"));
    } else if (theme == QLatin1String("gnome")) { // built in, not the gtk3 plugin that extends it
        QCOMPARE(QIcon::themeName(), QStringLiteral("Adwaita"));
        QVERIFY(!mapped.contains("platformthemes/"));
    } else if (theme == QLatin1String("kde")) {
        QCOMPARE(QIcon::themeName(), QStringLiteral("breeze"));
    } else if (theme.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        QCOMPARE(QIcon::themeName(), QStringLiteral("hicolor"));
        QVERIFY(!mapped.contains("platformthemes/"));
    }
}

void WindowTest::startState() {
    QCOMPARE(ui.window()->objectName(), QStringLiteral("frmQuintell"));
    QCOMPARE(ui.window()->windowTitle(), translated("FrmQuintell", "Quintell"));
    // Under a translation, the desktop's font, never made smaller to fit a caption that runs
    // longer: the window grows instead. The table's own texts keep the table's size up to the
    // font it was drawn for, in a family that runs wide at a pixel size that fits.
    if (!expectedLanguage().isEmpty() || QApplication::font().pointSizeF() > 9.05) {
        QCOMPARE(ui.window()->font().pointSizeF(), QApplication::font().pointSizeF());
        QCOMPARE(ui.window()->font().pixelSize(), QApplication::font().pixelSize());
    } else {
        QCOMPARE(ui.window()->size(), QSize(279, 326));
    }
    if (atTheTablesSize()) {
        QCOMPARE(ui.window()->size(), QSize(279, 326));
    } else { // grown in proportion for a larger font or longer captions
        QVERIFY(ui.window()->width() > 279);
        QVERIFY(qAbs(ui.window()->height() - 326 * grownBy()) <= 1.5);
    }
    QCOMPARE(ui.window()->minimumSize(), ui.window()->maximumSize()); // not resizable
    for (const char* name : {"txtName", "txtHours", "txtSales"}) {
        QVERIFY2(ui.box(name)->text().isEmpty(), name);
    }
    QVERIFY(ui.label("lblBonus")->text().isEmpty());
    QVERIFY(!ui.button("cmdPrint")->isEnabled());
    QCOMPARE(ui.focused(), ui.box("txtName"));
    QVERIFY(ui.button("cmdCalculate")->isDefault());
}

void WindowTest::helpAndTooltipsNameTheKeys() {
    // Each button says what it does and its key, where the pointer rests on it: the keys as the
    // captions of the language of the run have them.
    const auto accessKey = [this](const char* button) {
        return QKeySequence::mnemonic(ui.button(button)->text()).toString(QKeySequence::NativeText);
    };
    const bool english = expectedLanguage().isEmpty();
    const QList<QPair<const char*, QString>> buttons{
        {"cmdCalculate", QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)},
        {"cmdClear", QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)},
        {"cmdPrint", accessKey("cmdPrint")},
        {"cmdExit", accessKey("cmdExit")}};
    for (const auto& [name, key] : buttons) {
        QVERIFY2(!ui.button(name)->toolTip().isEmpty(), name);
        QVERIFY2(ui.button(name)->toolTip().contains(key), name);
    }
    if (english) {
        QCOMPARE(accessKey("cmdPrint"), QStringLiteral("Alt+P"));
        QCOMPARE(accessKey("cmdExit"), QStringLiteral("Alt+X"));
    }
    // F1 explains the keys and the reading of figures, and names the version and the licence,
    // leaving the window as it was.
    ui.type("txtName", QStringLiteral("Wilhelmina"));
    const QStringList before = ui.state();
    MessageBoxAnswerer answers;
    ui.key(Qt::Key_F1);
    QTRY_COMPARE(answers.title, translated("FrmQuintell", "Quintell"));
    // Every key as Qt names it in the language of the run, beside the names Qt gives the
    // window's own menus ("Mayúsculas+Tabulador" in Spanish, never a hand-typed "Mayús+Tab").
    const auto qtName = [](const QKeySequence& keys) {
        return keys.toString(QKeySequence::NativeText);
    };
    QStringList words{accessKey("cmdCalculate"),
                      accessKey("cmdClear"),
                      accessKey("cmdPrint"),
                      accessKey("cmdExit"),
                      QStringLiteral("1.00"),
                      qtName(QKeySequence(Qt::Key_Tab)),
                      qtName(QKeySequence(Qt::SHIFT | Qt::Key_Tab)),
                      qtName(QKeySequence(Qt::Key_Enter)),
                      qtName(QKeySequence(Qt::Key_Escape)),
                      qtName(QKeySequence(Qt::Key_F1)),
                      QStringLiteral("160")};
    if (english) {
        words << QStringLiteral("Alt+P") << QStringLiteral("Esc") << QStringLiteral("Alt+C")
              << QStringLiteral("Alt+C moves between Calculate and Clear")
              << QStringLiteral("Ctrl+Q") << QStringLiteral("period as the decimal separator")
              << QStringLiteral("comma") << QStringLiteral("reads as 0")
              << QStringLiteral("2 % of the store's sales") << QStringLiteral("a base of 160 hours")
              << QStringLiteral("Quintell 1.00") << QStringLiteral("MIT licence");
    }
    for (const QString& word : words) {
        QVERIFY2(answers.text.contains(word),
                 qPrintable(word + QLatin1String(": ") + answers.text));
    }
    // Every placeholder filled in, and every figure in the digits the boxes read and the bonus
    // and the version are written in.
    QVERIFY2(!answers.text.contains(QRegularExpression(QStringLiteral("%[\\dn]"))),
             qPrintable(answers.text));
    for (const QChar c : answers.text) {
        QVERIFY2(!c.isDigit() || (c >= QLatin1Char('0') && c <= QLatin1Char('9')),
                 qPrintable(answers.text));
    }
    QCOMPARE(ui.state(), before);
    QVERIFY(!answers.text.contains(QStringLiteral("in full")));
    // A bonus shown shortened is there whole: the keyboard's way to read it.
    ui.type("txtHours", QStringLiteral("160"));
    ui.type("txtSales", QStringLiteral("922337203685477"));
    ui.key(Qt::Key_Return);
    answers.text.clear();
    ui.key(Qt::Key_F1);
    QTRY_VERIFY(!answers.text.isEmpty());
    // Where a window grown for longer captions shows it whole, there is nothing to add.
    if (ui.label("lblBonus")->text().contains(QChar(0x2026))) {
        QVERIFY(!ui.label("lblBonus")->toolTip().isEmpty()); // the whole amount
        QVERIFY2(answers.text.contains(ui.label("lblBonus")->toolTip()), qPrintable(answers.text));
    } else {
        QVERIFY2(!expectedLanguage().isEmpty(), "the table's own window shows it shortened");
    }
    // It can be put out of the way, and keeps its one size.
    QVERIFY(ui.window()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(ui.window()->minimumSize(), ui.window()->maximumSize());
}

void WindowTest::startLoadsNoPrintSystem() {
    // Start-up does not wait for the print system: no part of it is mapped into the process.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(!mapped.contains("libQt6PrintSupport"));
    QVERIFY(!mapped.contains("libcups"));
    QVERIFY(!mapped.contains("libquintell_print"));
}

void WindowTest::controlTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");

    auto row = [](const char* name, const char* kind, const char* parent, const char* caption,
                  QRect twips) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                            << QString::fromLatin1(parent) << QString::fromUtf8(caption) << twips;
    };
    row("fraInput", "QGroupBox", "frmQuintell", "Data Entry", {285, 218, 3615, 1455});
    row("Label1", "QLabel", "fraInput", "Employee Name", {240, 360, 1455, 255});
    row("txtName", "QLineEdit", "fraInput", "", {1800, 345, 1575, 285});
    row("Label2", "QLabel", "fraInput", "Hours Worked", {240, 720, 1335, 255});
    row("txtHours", "QLineEdit", "fraInput", "", {1800, 705, 495, 285});
    row("Label3", "QLabel", "fraInput", "Store Sales", {240, 1080, 1215, 255});
    row("txtSales", "QLineEdit", "fraInput", "", {1800, 1065, 855, 285});
    row("fraOutput", "QGroupBox", "frmQuintell", "Calculation", {285, 1898, 3615, 735});
    row("Label4", "QLabel", "fraOutput", "Bonus Earned", {240, 360, 1215, 255});
    row("lblBonus", "QLabel", "fraOutput", "", {1800, 360, 1575, 255});
    row("cmdCalculate", "QPushButton", "frmQuintell", "&Calculate", {765, 2858, 1215, 495});
    row("cmdClear", "QPushButton", "frmQuintell", "&Clear", {2205, 2858, 1215, 495});
    row("cmdPrint", "QPushButton", "frmQuintell", "&Print", {765, 3578, 1215, 495});
    row("cmdExit", "QPushButton", "frmQuintell", "E&xit", {2205, 3578, 1215, 495});
    row("lblProgrammer", "QLabel", "frmQuintell", "Programmed by:  Fenwarry",
        {1725, 4418, 2175, 255});
}

void WindowTest::controlTable() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);

    auto* widget = ui.window()->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QVERIFY(widget->inherits(kind.toLatin1().constData()));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QString shown;
    if (auto* l = qobject_cast<QLabel*>(widget)) {
        shown = l->text();
    } else if (auto* g = qobject_cast<QGroupBox*>(widget)) {
        shown = g->title();
    } else if (auto* b = qobject_cast<QPushButton*>(widget)) {
        shown = b->text();
    } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        shown = e->text();
        QCOMPARE(e->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
    // The table's caption in the language of the run.
    QCOMPARE(shown,
             caption.isEmpty() ? caption : translated("FrmQuintell", caption.toUtf8().constData()));
    const QRect table(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    // A right-to-left window holds each control at the mirrored place: as far from its parent's
    // right edge as the table has it from the left. Seen in a mirror, it is the table.
    QRect place = widget->geometry();
    QCOMPARE(ui.window()->isRightToLeft(), QGuiApplication::isRightToLeft());
    if (ui.window()->isRightToLeft()) {
        place.moveLeft(widget->parentWidget()->width() - place.left() - place.width());
    }
    if (atTheTablesSize()) {
        QCOMPARE(place, table);
    } else { // every edge grown by the window's one factor, to the nearest pixel
        const QRect grown = place;
        for (const auto& [edge, tableEdge] :
             {std::pair{grown.left(), table.left()},
              {grown.top(), table.top()},
              {grown.left() + grown.width(), table.left() + table.width()},
              {grown.top() + grown.height(), table.top() + table.height()}}) {
            QVERIFY2(qAbs(edge - tableEdge * grownBy()) <= 1.5, qPrintable(name));
        }
    }
    QVERIFY(widget->isVisible());
    const bool takesFocus =
        kind == QLatin1String("QLineEdit") || kind == QLatin1String("QPushButton");
    // The bonus takes the focus when clicked, to be copied; only the boxes and buttons by Tab.
    QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), takesFocus);
}

void WindowTest::everyCaptionShowsInFull() {
    QCOMPARE(ui.textsCutShort(), QStringList());
}

void WindowTest::tabOrder_data() {
    QTest::addColumn<bool>("printEnabled");
    QTest::addColumn<QStringList>("forward");
    const QStringList disabled{"txtHours", "txtSales", "cmdCalculate",
                               "cmdClear", "cmdExit",  "txtName"};
    const QStringList enabled{"txtHours", "txtSales", "cmdCalculate", "cmdClear",
                              "cmdPrint", "cmdExit",  "txtName"};
    QTest::newRow("print disabled") << false << disabled;
    QTest::newRow("print enabled") << true << enabled;
}

void WindowTest::tabOrder() {
    QFETCH(bool, printEnabled);
    QFETCH(QStringList, forward);
    if (printEnabled) {
        ui.key(Qt::Key_Return); // Calculate enables Print
        QVERIFY(ui.button("cmdPrint")->isEnabled());
    }
    QCOMPARE(ui.focused(), ui.box("txtName"));
    for (const QString& next : forward) {
        ui.key(Qt::Key_Tab);
        QCOMPARE(ui.focused()->objectName(), next);
    }
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    backward.removeFirst(); // txtName, where we stand
    backward.append(QStringLiteral("txtName"));
    for (const QString& previous : backward) {
        ui.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(ui.focused()->objectName(), previous);
    }
}

void WindowTest::enterFromATextBoxCalculates() {
    // Enter in an empty window at start runs Calculate.
    ui.key(Qt::Key_Return);
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$0.00"));
    QVERIFY(ui.button("cmdPrint")->isEnabled());

    ui.type("txtHours", QStringLiteral("37"));
    ui.type("txtSales", QStringLiteral("12345.67"));
    ui.key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$57.10"));
    QCOMPARE(ui.focused(), ui.box("txtSales")); // Calculate does not move the focus
}

void WindowTest::enterOnAFocusedButtonClicksThatButton() {
    ui.type("txtName", QStringLiteral("Ann"));
    ui.type("txtHours", QStringLiteral("40"));
    ui.button("cmdClear")->setFocus();
    ui.key(Qt::Key_Return);
    QVERIFY(ui.box("txtName")->text().isEmpty());
    QVERIFY(ui.label("lblBonus")->text().isEmpty()); // Clear ran, Calculate did not
    QCOMPARE(ui.focused(), ui.box("txtName"));
}

void WindowTest::escapeClearsFromEachTextBox_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("txtName") << QStringLiteral("txtName");
    QTest::newRow("txtHours") << QStringLiteral("txtHours");
    QTest::newRow("txtSales") << QStringLiteral("txtSales");
    QTest::newRow("cmdExit") << QStringLiteral("cmdExit");
}

void WindowTest::escapeClearsFromEachTextBox() {
    QFETCH(QString, from);
    ui.type("txtName", QStringLiteral("Ann"));
    ui.type("txtHours", QStringLiteral("40"));
    ui.type("txtSales", QStringLiteral("10000"));
    ui.key(Qt::Key_Return);
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$50.00"));
    ui.window()->findChild<QWidget*>(from)->setFocus();

    ui.key(Qt::Key_Escape);
    QVERIFY(ui.window()->isVisible()); // Esc never closes the window
    expectCleared(QStringLiteral("10000"), QStringLiteral("$50.00"));
}

void WindowTest::accessKeyCOnlyMovesTheFocus() {
    ui.type("txtName", QStringLiteral("Ann"));
    ui.type("txtHours", QStringLiteral("40"));
    const QList<QWidget*> sharing{ui.button("cmdCalculate"), ui.button("cmdClear")};
    ui.key(Qt::Key_C, Qt::AltModifier);
    QWidget* first = ui.focused();
    QVERIFY(sharing.contains(first));
    ui.key(Qt::Key_C, Qt::AltModifier);
    QVERIFY(sharing.contains(ui.focused()));
    QVERIFY(ui.focused() != first);
    ui.key(Qt::Key_C, Qt::AltModifier);
    QCOMPARE(ui.focused(), first);
    // Neither command ran, and no "c" was typed.
    QVERIFY(ui.label("lblBonus")->text().isEmpty());
    QCOMPARE(ui.box("txtName")->text(), QStringLiteral("Ann"));
    QCOMPARE(ui.box("txtHours")->text(), QStringLiteral("40"));
}

void WindowTest::accessKeysClickTheirButtons() {
    // Each button's access key, as its caption in the language of the run marks it. A key of
    // one button alone clicks it; a key two buttons share, as Calculate and Clear share C in
    // English, only moves between them (accessKeyCOnlyMovesTheFocus).
    QMap<QString, QKeyCombination> keys;
    for (const char* name : {"cmdCalculate", "cmdClear", "cmdPrint", "cmdExit"}) {
        const QKeySequence key = QKeySequence::mnemonic(ui.button(name)->text());
        QVERIFY2(key.count() == 1, qPrintable(ui.button(name)->text()));
        keys.insert(QString::fromLatin1(name), key[0]);
    }
    const bool shared = keys.value("cmdCalculate") == keys.value("cmdClear");
    QCOMPARE(shared, expectedLanguage().isEmpty() || expectedLanguage() == "en_XA");
    QSet<int> different;
    for (const QKeyCombination key : keys) {
        different.insert(key.toCombined());
    }
    QCOMPARE(different.size(), shared ? 3 : 4);
    const auto press = [this, &keys](const char* name) {
        const QKeyCombination key = keys.value(QString::fromLatin1(name));
        ui.key(key.key(), key.keyboardModifiers());
    };

    // Print is disabled at start: its key reaches nothing and types nothing.
    ui.type("txtName", QStringLiteral("Ann"));
    press("cmdPrint");
    QCOMPARE(ui.box("txtName")->text(), QStringLiteral("Ann"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    if (!shared) {
        ui.type("txtHours", QStringLiteral("40"));
        press("cmdCalculate"); // clicks once the button's short press animation is over
        QTRY_VERIFY(!ui.label("lblBonus")->text().isEmpty());
        QVERIFY(ui.button("cmdPrint")->isEnabled());
        QCOMPARE(ui.box("txtName")->text(), QStringLiteral("Ann")); // nothing typed
        const QString bonus = ui.label("lblBonus")->text();
        press("cmdClear");
        QTRY_VERIFY(!ui.button("cmdPrint")->isEnabled());
        expectCleared(QString(), bonus);
    }
    QCOMPARE(ui.exitStatusAfter([&press] { press("cmdExit"); }), 0);
    QVERIFY(!ui.window()->isVisible());
}

void WindowTest::qtsOwnWordsSpeakTheProgramsLanguage() {
    // One language at a time, from the first frame: the program's choice, and Qt's own words (a
    // text box's context menu, a message's button) in the same language before any message has
    // shown, and English where the program speaks English.
    const QString language = expectedLanguage();
    QCOMPARE(programLanguage(), language);
    QTranslator qts;
    const bool qtTranslated =
        !language.isEmpty() &&
        qts.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const auto qtsWords = [&](const char* context, const char* english) {
        const QString words = qtTranslated ? qts.translate(context, english) : QString();
        return words.isEmpty() ? QString::fromLatin1(english) : words;
    };

    std::unique_ptr<QMenu> menu(ui.box("txtName")->createStandardContextMenu());
    QStringList shown;
    QStringList expected;
    for (const char* english :
         {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
        expected << qtsWords("QLineEdit", english);
    }
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            shown << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    QCOMPARE(shown, expected);
    if (qtTranslated && language != QLatin1String("en_XA")) {
        QVERIFY2(shown.constFirst() != QLatin1String("&Undo"), "Qt's words are English");
    }
    // The bonus's own menu in the very words of the boxes' menu beside it.
    QStringList bonusMenu;
    QTimer::singleShot(0, this, [&bonusMenu] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : popup->actions()) {
                bonusMenu << action->text().section(QLatin1Char('\t'), 0, 0);
            }
            popup->close();
        }
    });
    QLabel* bonus = ui.label("lblBonus");
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, bonus->rect().center(),
                                bonus->mapToGlobal(bonus->rect().center()));
    QApplication::sendEvent(bonus, &menuEvent);
    QCOMPARE(bonusMenu, (QStringList{expected.at(3), expected.at(6)}));

    QString okButton;
    QTimer::singleShot(0, this, [&okButton] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            okButton = box->button(QMessageBox::Ok)->text();
            box->accept();
        }
    });
    ui.type("txtHours", QStringLiteral("40000"));
    ui.key(Qt::Key_Return);
    // Named by the platform theme: "OK", or "&OK" where it gives buttons access keys.
    QVERIFY2(okButton.remove(QLatin1Char('&')) == qtsWords("QPlatformTheme", "OK") ||
                 okButton == qtsWords("QGnomeTheme", "&OK").remove(QLatin1Char('&')),
             qPrintable(okButton));
}

void WindowTest::captionsReadBackFromTheScreen() {
    // What a person reads on the screen: each caption in full within its control, as a text
    // reader makes it out of the control's own picture, in the language its data is given for.
    const QString ocrLanguage = qEnvironmentVariable("QUINTELL_OCR_LANGUAGE");
    if (ocrLanguage.isEmpty()) {
        QSKIP("runs with QUINTELL_OCR_LANGUAGE set to a text reader's language only");
    }
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const auto letters = [](QString text) {
        return text.remove(QLatin1Char('&'))
            .replace(QChar(0x2019), QLatin1Char('\''))
            .remove(QRegularExpression(QStringLiteral("[\\s|]"),
                                       QRegularExpression::UseUnicodePropertiesOption));
    };
    // Each caption with what of its control shows it: a label whole, a frame's top line, the
    // inside of a button's frame.
    QList<QPair<QString, QPixmap>> captions;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "lblProgrammer"}) {
        captions.append({ui.label(name)->text(), ui.label(name)->grab()});
    }
    for (const char* name : {"fraInput", "fraOutput"}) {
        auto* frame = ui.control<QGroupBox>(name);
        const QRect top(0, 0, frame->width(), frame->fontMetrics().height() + 2);
        captions.append({frame->title(), frame->grab(top)});
    }
    for (const char* name : {"cmdCalculate", "cmdClear", "cmdPrint", "cmdExit"}) {
        QPushButton* button = ui.button(name);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        captions.append({button->text(), button->grab(contents.adjusted(2, 2, -2, -2))});
    }
    // The reader makes out small text best a few times larger, with room round it, and in black
    // on white (a disabled button's pale text on its shaded face too); where the pen's edge
    // falls between black and white decides whether fine strokes such as accents stay, so the
    // picture is read at three edges. A caption cut short reads short at every one.
    const auto readings = [&scratch](const QPixmap& shown, const QString& language) {
        QImage small = shown.toImage().convertToFormat(QImage::Format_Grayscale8);
        small = small.scaled(small.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int darkest = 255;
        int lightest = 0;
        for (int y = 0; y < small.height(); ++y) {
            const uchar* line = small.constScanLine(y);
            for (int x = 0; x < small.width(); ++x) {
                darkest = std::min<int>(darkest, line[x]);
                lightest = std::max<int>(lightest, line[x]);
            }
        }
        QStringList read;
        for (const int tenths : {5, 7, 10}) {
            const int edge = darkest + (lightest - darkest) * tenths / 10;
            QImage blackOnWhite = small;
            for (int y = 0; y < blackOnWhite.height() && tenths < 10; ++y) {
                uchar* line = blackOnWhite.scanLine(y);
                for (int x = 0; x < blackOnWhite.width(); ++x) {
                    line[x] = line[x] < edge ? 0 : 255;
                }
            }
            QImage large(small.size() + QSize(80, 80), QImage::Format_Grayscale8);
            large.fill(Qt::white);
            QPainter(&large).drawImage(QPoint(40, 40), blackOnWhite);
            const QString picture = scratch.filePath(QStringLiteral("caption.png"));
            large.save(picture);
            QProcess ocr;
            ocr.setProcessEnvironment(textReaderEnvironment());
            ocr.start(QStringLiteral("tesseract"), {picture, "-", "-l", language, "--psm", "7"});
            ocr.waitForFinished(60000);
            read << QString::fromUtf8(ocr.readAllStandardOutput()).trimmed();
        }
        return read;
    };
    for (const auto& [caption, shown] : captions) {
        const QStringList read = readings(shown, ocrLanguage);
        bool inFull = false;
        for (const QString& reading : read) {
            inFull = inFull || letters(reading).compare(letters(caption), Qt::CaseInsensitive) == 0;
        }
        QVERIFY2(inFull, qPrintable(QStringLiteral("\"%1\" read as \"%2\"")
                                        .arg(caption, read.join(QStringLiteral("\", \"")))));
    }
}

void WindowTest::disabledPrintAccessKeyDoesNothing() {
    ui.type("txtName", QStringLiteral("Ann"));
    ui.key(Qt::Key_P, Qt::AltModifier);
    QCOMPARE(ui.box("txtName")->text(), QStringLiteral("Ann"));
    QCOMPARE(ui.focused(), ui.box("txtName"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!ui.button("cmdPrint")->isEnabled());
}

void WindowTest::calculate_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("bonus");
    const auto row = [](const char* tag, const char* name, const char* hours, const char* sales,
                        const char* bonus) {
        QTest::newRow(tag) << QString::fromUtf8(name) << QString::fromUtf8(hours)
                           << QString::fromUtf8(sales) << QString::fromUtf8(bonus);
    };
    // The test runs under en_US.UTF-8, whose negative amounts take a leading minus.
    row("all empty", "", "", "", "$0.00");
    row("typical", "Ann", "37", "12345.67", "$57.10");
    row("empty name", "", "37", "12345.67", "$57.10");
    row("full base", "Bo", "160", "1000", "$20.00");
    row("twice the base", "Bo", "320", "1000", "$40.00");
    row("half hour to even", "Cy", "8.5", "1600", "$1.60");
    row("comma ends sales", "Di", "160", "1,500", "$0.02");
    row("blank dropped", "Di", "160", "1 500", "$30.00");
    row("dollar sign", "Di", "160", "$1500", "$0.00");
    row("negative hours", "Ed", "-40", "10000", "-$50.00");
    row("letters", "Ed", "many", "10000", "$0.00");
    row("grouped", "Fay", "160", "123456789", "$2,469,135.78");
}

void WindowTest::calculate() {
    QFETCH(QString, name);
    QFETCH(QString, hours);
    QFETCH(QString, sales);
    QFETCH(QString, bonus);
    ui.type("txtName", name);
    ui.type("txtHours", hours);
    ui.type("txtSales", sales);
    QTest::mouseClick(ui.button("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(ui.label("lblBonus")->text(), bonus);
    QVERIFY(ui.button("cmdPrint")->isEnabled());
    // The typed texts stay as typed, rounded or cut short or not.
    QCOMPARE(ui.box("txtName")->text(), name);
    QCOMPARE(ui.box("txtHours")->text(), hours);
    QCOMPARE(ui.box("txtSales")->text(), sales);
}

void WindowTest::calculateTwiceAndAfterClear() {
    ui.type("txtHours", QStringLiteral("40"));
    ui.type("txtSales", QStringLiteral("10000"));
    ui.button("cmdCalculate")->setFocus();
    ui.key(Qt::Key_Space);
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$50.00"));
    ui.key(Qt::Key_Space);
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$50.00"));
    QVERIFY(ui.button("cmdPrint")->isEnabled());

    ui.key(Qt::Key_Escape);
    QVERIFY(!ui.button("cmdPrint")->isEnabled());
    ui.key(Qt::Key_Return); // the sales left in place, and no hours
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$0.00"));
    QVERIFY(ui.button("cmdPrint")->isEnabled());
}

void WindowTest::overflowKeepsTheWindowAsItWas_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("mentions");
    QTest::addColumn<bool>("printBefore");
    const auto row = [](const char* tag, const char* hours, const char* sales, const char* mentions,
                        bool printBefore) {
        QTest::newRow(tag) << QString::fromUtf8(hours) << QString::fromUtf8(sales)
                           << QString::fromUtf8(mentions) << printBefore;
    };
    // Hours are converted first: overflowing sales then are never read.
    row("hours", "40000", "1e20", "hours", true);
    row("hours, half up to 32768", "32767.5", "100", "32767.5", false);
    row("sales", "40", "1e15", "sales", true);
    row("bonus", "32767", "900000000000000", "bonus", false);
}

void WindowTest::overflowKeepsTheWindowAsItWas() {
    QFETCH(QString, hours);
    QFETCH(QString, sales);
    QFETCH(QString, mentions);
    QFETCH(bool, printBefore);
    ui.type("txtName", QStringLiteral("Ann"));
    ui.type("txtHours", QStringLiteral("40"));
    ui.type("txtSales", QStringLiteral("10000"));
    ui.key(Qt::Key_Return);
    if (!printBefore) {
        ui.key(Qt::Key_Escape);
        ui.type("txtName", QStringLiteral("Ann"));
    }
    ui.box("txtHours")->setText(hours);
    ui.box("txtSales")->setText(sales);
    ui.box("txtHours")->setFocus();

    const MessageBoxAnswerer answers;
    ui.key(Qt::Key_Return);
    QCOMPARE(answers.title, QStringLiteral("Quintell"));
    QVERIFY2(answers.text.contains(mentions, Qt::CaseInsensitive), qPrintable(answers.text));
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$50.00"));
    // Print was held back by the edit of the figures, after a Calculate or a Clear, and stays so.
    QVERIFY(!ui.button("cmdPrint")->isEnabled());
    QCOMPARE(ui.box("txtName")->text(), QStringLiteral("Ann"));
    QCOMPARE(ui.box("txtHours")->text(), hours);
    QCOMPARE(ui.box("txtSales")->text(), sales);
    QTRY_COMPARE(ui.focused(), ui.box("txtHours"));
    QVERIFY(ui.window()->isVisible());
}
void WindowTest::theOverflowMessageWritesItsBoundsAsTyped() {
    // In every language the hours' bounds are written as they are typed into the box: no digit
    // grouping, the period as the decimal separator, the digits 0 to 9, the minus in front.
    ui.type("txtHours", QStringLiteral("40000"));
    const MessageBoxAnswerer answers;
    ui.key(Qt::Key_Return);
    QTRY_VERIFY(!answers.text.isEmpty());
    const QString shown = QString(answers.text).remove(QChar(0x2066)).remove(QChar(0x2069));
    for (const char* bound : {"-32768.5", "32767.5"}) {
        QVERIFY2(shown.contains(QRegularExpression(
                     QStringLiteral("(^|[^\\d.,])%1($|[^\\d])")
                         .arg(QRegularExpression::escape(QLatin1String(bound))))),
                 qPrintable(bound + QLatin1String(": ") + answers.text));
    }
    for (const QChar c : shown) {
        QVERIFY2(!c.isDigit() || (c >= QLatin1Char('0') && c <= QLatin1Char('9')),
                 qPrintable(answers.text));
    }
    // A right-to-left sentence keeps each figure left to right, its minus sign in front.
    QVERIFY2(answers.text.contains(QStringLiteral("\u2066-32768.5\u2069")),
             qPrintable(answers.text));
    if (!expectedLanguage().isEmpty()) {
        QVERIFY2(!answers.text.contains(QLatin1String("hours worked")), qPrintable(answers.text));
    }
}

void WindowTest::theLanguagesCharactersAreDrawnInItsOwnForms() {
    // Japanese and Chinese write many of the same characters in forms of their own: the window's
    // captions, and the messages, tooltips and menus in the program's font, are drawn with a face
    // made for the language of the run, where fontconfig alone would take a Chinese face for
    // Japanese.
    const QStringList faces = languageFaces(expectedLanguage());
    if (faces.isEmpty()) {
        // Any other language keeps the desktop's font as it is, with no such face added.
        for (const char* language : {"ja", "zh_CN"}) {
            for (const QString& face : languageFaces(QLatin1String(language))) {
                QVERIFY2(!QApplication::font().families().contains(face), qPrintable(face));
                QVERIFY2(!ui.window()->font().families().contains(face), qPrintable(face));
            }
        }
        return;
    }
    QVERIFY2(std::any_of(faces.cbegin(), faces.cend(), QFontDatabase::hasFamily),
             qPrintable(QLatin1String("no face made for this language is installed; one of: ") +
                        faces.join(QLatin1String(", "))));
    const auto drawnWith = [](const QString& text, const QFont& font) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            families.append(run.rawFont().familyName());
        }
        return families;
    };
    for (const char* caption : {"Label1", "Label2", "Label3", "Label4"}) {
        const QLabel* label = ui.label(caption);
        for (const QFont& font : {label->font(), QApplication::font()}) {
            const QStringList families = drawnWith(label->text(), font);
            QVERIFY(!families.isEmpty());
            for (const QString& family : families) {
                QVERIFY2(faces.contains(family),
                         qPrintable(label->text() + QLatin1String(" is drawn in ") + family));
            }
        }
    }
}

void WindowTest::messagesUseTheUsersLanguage() {
    if (!qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("es_ES"))) {
        QSKIP("runs with LC_ALL=es_ES.UTF-8 only");
    }
    QString okButton;
    QTimer::singleShot(0, this, [&okButton] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            okButton = box->button(QMessageBox::Ok)->text();
            box->accept();
        }
    });
    ui.type("txtHours", QStringLiteral("40000"));
    ui.key(Qt::Key_Return);
    QCOMPARE(okButton, QStringLiteral("Aceptar"));
}

void WindowTest::clickingTheButtonsRunsTheCommands() {
    ui.type("txtName", QStringLiteral("Ann"));
    ui.type("txtHours", QStringLiteral("40"));
    ui.type("txtSales", QStringLiteral("10000"));
    QTest::mouseClick(ui.button("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$50.00"));
    QTest::mouseClick(ui.button("cmdClear"), Qt::LeftButton);
    expectCleared(QStringLiteral("10000"), QStringLiteral("$50.00"));
    if (QTest::currentTestFailed()) {
        return;
    }
    // A disabled Print cannot be clicked either.
    QTest::mouseClick(ui.button("cmdPrint"), Qt::LeftButton);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void WindowTest::exitEndsTheProgram_data() {
    QTest::addColumn<bool>("byAccessKey");
    QTest::newRow("access key") << true;
    QTest::newRow("click") << false;
}

void WindowTest::exitEndsTheProgram() {
    QFETCH(bool, byAccessKey);
    ui.type("txtHours", QStringLiteral("40"));
    ui.key(Qt::Key_Return); // Print enabled: Exit still asks nothing
    QCOMPARE(ui.exitStatusAfter([this, byAccessKey] {
        if (byAccessKey) {
            ui.key(Qt::Key_X, Qt::AltModifier);
        } else {
            QTest::mouseClick(ui.button("cmdExit"), Qt::LeftButton);
        }
    }),
             0);
    QVERIFY(!ui.window()->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void WindowTest::closingFromTheFrameEndsTheProgram() {
    QCOMPARE(ui.exitStatusAfter([this] { ui.window()->windowHandle()->close(); }), 0);
    QVERIFY(!ui.window()->isVisible());
}

int main(int argc, char* argv[]) {
    avoidTextInputWithoutASeat(); // as the program does before its application starts
    QApplication app(argc, argv);
    WindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "window_test.moc"
