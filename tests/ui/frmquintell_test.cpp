#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include "window/language.h"
#include "app/seatlesswayland.h"
#include "controls/textbox.h"
#include "windowdriver.h"

namespace {

// Sets environment variables for as long as it lives (an empty value unsets), then puts back
// what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            set(name, value, *value != '\0');
        }
    }
    ~ScopedEnvironment() {
        for (const Saved& old : saved_) {
            set(old.name, old.value.constData(), old.wasSet);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    static void set(const char* name, const char* value, bool present) {
        if (present) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    QList<Saved> saved_;
};

} // namespace

// The window's controls, keyboard and commands, worked as a user works them.

class FrmQuintellTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theRequestedPlatformThemeIsInEffect();
    void startState();
    void helpAndTooltipsNameTheKeys();
    void copyWithNothingSelectedCopiesTheBonus_data();
    void copyWithNothingSelectedCopiesTheBonus();
    void anIdleCaretStopsBlinking();
    void clearSaysWhatItEmptied();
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
    void aBonusTooWideForItsLabelIsElided();
    void eachCalculateIsSpokenWhereTheFocusStays_data();
    void eachCalculateIsSpokenWhereTheFocusStays();
    void theEmptyBonusReadsAsItsCaption();
    void aFigureNotReadWholeIsMarked_data();
    void aFigureNotReadWholeIsMarked();
    void theReadAsSignStandsInTheFreeRoomBesideItsBox();
    void aBoxReadsAsOneTextRunToItsLastCharacter();
    void theDefaultButtonIsCalculateWhereverTheFocusIs();
    void textBoxesTakeTextWholeOrNotAtAll_data();
    void textBoxesTakeTextWholeOrNotAtAll();
    void invisibleCharactersInAFigureAreKeptAsEntered_data();
    void invisibleCharactersInAFigureAreKeptAsEntered();
    void aHugePasteIsRefusedAndTheWindowAnswers();
    void aLongTextHoldsTheCaretSteady();
    void calculateFollowsLcMonetary();
    void overflowKeepsTheWindowAsItWas_data();
    void overflowKeepsTheWindowAsItWas();
    void messagesUseTheUsersLanguage();
    void clickingTheButtonsRunsTheCommands();
    void printWithoutThePrintModuleIsReported();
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

    // The translation the run is for, as its test entry names it ("de", "en_XA"); empty for
    // English.
    static QString expectedLanguage() { return qEnvironmentVariable("QUINTELL_EXPECT_LANGUAGE"); }
    // A text of the program in the language of the run.
    static QString translated(const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    }

    WindowDriver ui;
};

void FrmQuintellTest::init() {
    const QString failure = ui.open();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void FrmQuintellTest::cleanup() {
    ui.close();
}

void FrmQuintellTest::theRequestedPlatformThemeIsInEffect() {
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

void FrmQuintellTest::helpAndTooltipsNameTheKeys() {
    // Each button says what it does and its key, where the pointer rests on it: the keys as the
    // captions of the language of the run have them.
    const auto accessKey = [this](const char* button) {
        return QKeySequence::mnemonic(ui.button(button)->text())
            .toString(QKeySequence::NativeText);
    };
    const bool english = expectedLanguage().isEmpty();
    const QList<QPair<const char*, QString>> buttons{
        {"cmdCalculate", english ? QStringLiteral("Enter") : QString()},
        {"cmdClear", english ? QStringLiteral("Esc") : QString()},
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
    QStringList words{accessKey("cmdCalculate"), accessKey("cmdClear"), accessKey("cmdPrint"),
                      accessKey("cmdExit"), QStringLiteral("1.00")};
    if (english) {
        words << QStringLiteral("Alt+P") << QStringLiteral("Esc") << QStringLiteral("Alt+C")
              << QStringLiteral("Alt+C moves between Calculate and Clear")
              << QStringLiteral("Ctrl+Q") << QStringLiteral("period as the decimal separator")
              << QStringLiteral("comma") << QStringLiteral("reads as 0")
              << QStringLiteral("2 % of the store's sales")
              << QStringLiteral("a base of 160 hours") << QStringLiteral("Quintell 1.00")
              << QStringLiteral("MIT licence");
    }
    for (const QString& word : words) {
        QVERIFY2(answers.text.contains(word),
                 qPrintable(word + QLatin1String(": ") + answers.text));
    }
    // Every placeholder filled in.
    QVERIFY2(!answers.text.contains(QRegularExpression(QStringLiteral("%\\d"))),
             qPrintable(answers.text));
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

void FrmQuintellTest::copyWithNothingSelectedCopiesTheBonus_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<bool>("selecting");
    for (const char* box : {"txtName", "txtHours", "txtSales"}) {
        QTest::newRow(QByteArray(box).append("_nothing_selected").constData())
            << QByteArray(box) << false;
        QTest::newRow(QByteArray(box).append("_all_selected").constData())
            << QByteArray(box) << true;
    }
}

void FrmQuintellTest::copyWithNothingSelectedCopiesTheBonus() {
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

void FrmQuintellTest::anIdleCaretStopsBlinking() {
    QStyleHints* hints = QGuiApplication::styleHints();
    ui.type("txtName", QStringLiteral("W"));
    QVERIFY(hints->cursorFlashTime() > 0);
    // Ten seconds without a key or a click, as GTK's caret: then it stays lit, and the idle
    // window wakes nothing up.
    QTRY_COMPARE_WITH_TIMEOUT(hints->cursorFlashTime(), 0, TextBox::blinkingMilliseconds + 2000);
    ui.type("txtName", QStringLiteral("i"));
    QVERIFY(hints->cursorFlashTime() > 0);
    QCOMPARE(ui.box("txtName")->text(), QStringLiteral("Wi"));
}

void FrmQuintellTest::clearSaysWhatItEmptied() {
    QVERIFY2(QAccessible::isActive(), "needs the platform's accessibility bridge (with_xvfb.sh)");
    ui.type("txtName", QStringLiteral("Wilhelmina"));
    ui.type("txtSales", QStringLiteral("12345.67"));
    const SpokenNotifications notifications;
    ui.key(Qt::Key_Escape);
    const QString english = QStringLiteral("Cleared: name and hours");
    QTRY_COMPARE(notifications.spoken,
                 QStringList{expectedLanguage().isEmpty()
                                 ? english
                                 : translated("FrmQuintell", "Cleared: name and hours")});
    QVERIFY(notifications.spoken.constFirst() != english || expectedLanguage().isEmpty());
    QCOMPARE(ui.focused(), ui.box("txtName"));
}

void FrmQuintellTest::startState() {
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

void FrmQuintellTest::startLoadsNoPrintSystem() {
    // Start-up does not wait for the print system: no part of it is mapped into the process.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(!mapped.contains("libQt6PrintSupport"));
    QVERIFY(!mapped.contains("libcups"));
    QVERIFY(!mapped.contains("libquintell_print"));
}

void FrmQuintellTest::controlTable_data() {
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

void FrmQuintellTest::controlTable() {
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
    QCOMPARE(shown, caption.isEmpty() ? caption
                                      : translated("FrmQuintell", caption.toUtf8().constData()));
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

void FrmQuintellTest::everyCaptionShowsInFull() {
    QCOMPARE(ui.textsCutShort(), QStringList());
}

void FrmQuintellTest::tabOrder_data() {
    QTest::addColumn<bool>("printEnabled");
    QTest::addColumn<QStringList>("forward");
    const QStringList disabled{"txtHours", "txtSales", "cmdCalculate",
                               "cmdClear", "cmdExit",  "txtName"};
    const QStringList enabled{"txtHours", "txtSales", "cmdCalculate", "cmdClear",
                              "cmdPrint", "cmdExit",  "txtName"};
    QTest::newRow("print disabled") << false << disabled;
    QTest::newRow("print enabled") << true << enabled;
}

void FrmQuintellTest::tabOrder() {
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

void FrmQuintellTest::enterFromATextBoxCalculates() {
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

void FrmQuintellTest::enterOnAFocusedButtonClicksThatButton() {
    ui.type("txtName", QStringLiteral("Ann"));
    ui.type("txtHours", QStringLiteral("40"));
    ui.button("cmdClear")->setFocus();
    ui.key(Qt::Key_Return);
    QVERIFY(ui.box("txtName")->text().isEmpty());
    QVERIFY(ui.label("lblBonus")->text().isEmpty()); // Clear ran, Calculate did not
    QCOMPARE(ui.focused(), ui.box("txtName"));
}

void FrmQuintellTest::escapeClearsFromEachTextBox_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("txtName") << QStringLiteral("txtName");
    QTest::newRow("txtHours") << QStringLiteral("txtHours");
    QTest::newRow("txtSales") << QStringLiteral("txtSales");
    QTest::newRow("cmdExit") << QStringLiteral("cmdExit");
}

void FrmQuintellTest::escapeClearsFromEachTextBox() {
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

void FrmQuintellTest::accessKeyCOnlyMovesTheFocus() {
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

void FrmQuintellTest::disabledPrintAccessKeyDoesNothing() {
    ui.type("txtName", QStringLiteral("Ann"));
    ui.key(Qt::Key_P, Qt::AltModifier);
    QCOMPARE(ui.box("txtName")->text(), QStringLiteral("Ann"));
    QCOMPARE(ui.focused(), ui.box("txtName"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!ui.button("cmdPrint")->isEnabled());
}

void FrmQuintellTest::accessKeysClickTheirButtons() {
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

void FrmQuintellTest::qtsOwnWordsSpeakTheProgramsLanguage() {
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
    for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete",
                                "Select All"}) {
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

void FrmQuintellTest::captionsReadBackFromTheScreen() {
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
            for (const uchar grey : QByteArrayView(small.constScanLine(y), small.width())) {
                darkest = std::min<int>(darkest, grey);
                lightest = std::max<int>(lightest, grey);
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

void FrmQuintellTest::calculate_data() {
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

void FrmQuintellTest::calculate() {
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

void FrmQuintellTest::calculateTwiceAndAfterClear() {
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

void FrmQuintellTest::aBonusTooWideForItsLabelIsElided() {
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

void FrmQuintellTest::eachCalculateIsSpokenWhereTheFocusStays_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QString>("focus");
    const QString typical = QStringLiteral("Bonus Earned $57.10");
    QTest::newRow("Enter") << "37"
                           << "12345.67"
                           << "enter" << QStringList{typical} << "txtSales";
    QTest::newRow("Enter twice, same text")
        << "37"
        << "12345.67"
        << "enter twice" << QStringList{typical, typical} << "txtSales";
    QTest::newRow("Space on Calculate") << "37"
                                        << "12345.67"
                                        << "space" << QStringList{typical} << "cmdCalculate";
    QTest::newRow("click") << "37"
                           << "12345.67"
                           << "click" << QStringList{typical} << "cmdCalculate";
    QTest::newRow("too wide to show, spoken whole")
        << "160"
        << "922337203685477"
        << "enter" << QStringList{QStringLiteral("Bonus Earned $18,446,744,073,709.54")}
        << "txtSales";
    QTest::newRow("overflow: nothing new to speak") << "40000"
                                                    << "100"
                                                    << "enter" << QStringList{} << "txtSales";
}

void FrmQuintellTest::eachCalculateIsSpokenWhereTheFocusStays() {
    QFETCH(QString, hours);
    QFETCH(QString, sales);
    QFETCH(QString, how);
    QFETCH(QStringList, spoken);
    QFETCH(QString, focus);
    QVERIFY2(QAccessible::isActive(), "needs the platform's accessibility bridge (with_xvfb.sh)");
    ui.type("txtHours", hours);
    ui.type("txtSales", sales);
    const SpokenNotifications notifications;
    const MessageBoxAnswerer answers;
    if (how == QLatin1String("click")) {
        QTest::mouseClick(ui.button("cmdCalculate"), Qt::LeftButton);
    } else if (how == QLatin1String("space")) {
        ui.button("cmdCalculate")->setFocus();
        ui.key(Qt::Key_Space);
    } else {
        ui.key(Qt::Key_Return);
        if (how == QLatin1String("enter twice")) {
            ui.key(Qt::Key_Enter, Qt::KeypadModifier);
        }
    }
    // Spoken once the event loop runs, and nothing more after that.
    QTRY_COMPARE(notifications.spoken, spoken);
    QTest::qWait(100);
    QCOMPARE(notifications.spoken, spoken);
    QCOMPARE(notifications.shownInTheTurnItHid, 0);
    QTRY_COMPARE(ui.focused()->objectName(), focus);
}

void FrmQuintellTest::aFigureNotReadWholeIsMarked_data() {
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
    row("a tiny figure", "37", "5e-7x", "en_US", "",
        "Read as 0.0000005: “x” ends the number",
        "Bonus Earned $0.00. Store Sales read as 0.0000005.");
    row("two periods", "37", "12.34.56", "en_US", "",
        "Read as 12.34: the second period ends the number",
        "Bonus Earned $0.06. Store Sales read as 12.34.");
    row("a period after an exponent", "37", "1e5.", "en_US", "",
        "Read as 100000: the period ends the number",
        "Bonus Earned $462.50. Store Sales read as 100000.");
    row("a lone combining mark", "́" "37", "12345.67", "en_US",
        "Read as 0: a number cannot start with a combining mark (U+0301)", "",
        "Bonus Earned $0.00. Hours Worked read as 0.");
    row("a combining mark after digits", "37́", "12345.67", "en_US",
        "Read as 37: a combining mark (U+0301) ends the number", "",
        "Bonus Earned $57.10. Hours Worked read as 37.");
    row("decimal comma in sales", "160", "100,99", "en_US", "",
        "Read as 100: the comma ends the number", "Bonus Earned $2.00. Store Sales read as 100.");
    row("decimal comma in hours", "37,5", "12345.67", "en_US",
        "Read as 37: the comma ends the number", "", "Bonus Earned $57.10. Hours Worked read as 37.");
    row("hours and minutes", "40:30", "12345.67", "en_US",
        "Read as 40: the colon ends the number", "",
        "Bonus Earned $61.73. Hours Worked read as 40.");
    row("letters", "abc", "12345.67", "en_US", "Read as 0: a number cannot start with \u201ca\u201d",
        "", "Bonus Earned $0.00. Hours Worked read as 0.");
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

void FrmQuintellTest::aFigureNotReadWholeIsMarked() {
    QFETCH(QString, hours);
    QFETCH(QString, sales);
    QFETCH(QString, locale);
    QFETCH(QString, hoursNote);
    QFETCH(QString, salesNote);
    QFETCH(QString, spoken);
    QVERIFY2(QAccessible::isActive(), "needs the platform's accessibility bridge (with_xvfb.sh)");
    ui.window()->setLocale(QLocale(locale));
    // Typed where the keys have the characters; pasted where they have none, as a user gets them.
    for (const auto& [name, text] : {std::pair{"txtHours", hours}, {"txtSales", sales}}) {
        const bool typeable = std::all_of(text.begin(), text.end(),
                                          [](QChar c) { return c.unicode() < 0x7f; });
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
        const auto* mark = ui.window()->findChild<QLabel*>(QLatin1String(name) +
                                                            QLatin1String("ReadAs"));
        QVERIFY(mark != nullptr);
        QCOMPARE(mark->isVisible(), !note.isEmpty());
        QCOMPARE(box->toolTip(), note);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
                 note);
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
        QVERIFY(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description).isEmpty());
    }
}

void FrmQuintellTest::theReadAsSignStandsInTheFreeRoomBesideItsBox() {
    // In every language and either direction: beside the box on the side away from its caption,
    // in the frame, covering no control, saying what it says in the program's language.
    ui.type("txtHours", QStringLiteral("37,5"));
    ui.type("txtSales", QStringLiteral("12,345.67"));
    ui.key(Qt::Key_Return);
    for (const char* name : {"txtHours", "txtSales"}) {
        QLineEdit* box = ui.box(name);
        const auto* mark =
            ui.window()->findChild<QLabel*>(QLatin1String(name) + QLatin1String("ReadAs"));
        QVERIFY(mark != nullptr);
        QVERIFY2(mark->isVisible(), name);
        QVERIFY(!mark->toolTip().isEmpty());
        QCOMPARE(box->toolTip(), mark->toolTip());
        QVERIFY(mark->parentWidget()->rect().contains(mark->geometry()));
        const QRect caption = ui.label(name == QByteArray("txtHours") ? "Label2" : "Label3")
                                  ->geometry();
        QVERIFY2((mark->x() > box->x()) == (caption.x() < box->x()), name);
        for (QWidget* control : mark->parentWidget()->findChildren<QWidget*>()) {
            if (control != mark && control->isVisible()) {
                QVERIFY2(!control->geometry().intersects(mark->geometry()),
                         qPrintable(control->objectName()));
            }
        }
    }
}

void FrmQuintellTest::theEmptyBonusReadsAsItsCaption() {
    // Not as its frame's caption, which Qt gives a control with no name of its own.
    QAccessibleInterface* bonus = QAccessible::queryAccessibleInterface(ui.label("lblBonus"));
    const QString caption = translated("FrmQuintell", "Bonus Earned");
    QCOMPARE(bonus->text(QAccessible::Name), caption);
    QStringList labels;
    for (const auto& [label, relation] : bonus->relations(QAccessible::Label)) {
        labels << label->text(QAccessible::Name);
    }
    QVERIFY2(labels.contains(caption), qPrintable(labels.join(", ")));
}

void FrmQuintellTest::aBoxReadsAsOneTextRunToItsLastCharacter() {
    // A screen reader reads a line run by run of its text attributes. A box has none: every
    // offset, the caret's at the end too, lies in the one run that holds the whole text.
    const QList<QPair<const char*, QString>> texts{{"txtName", QStringLiteral("Wilhelmina")},
                                                   {"txtHours", QStringLiteral("40")},
                                                   {"txtSales", QStringLiteral("12345.67")},
                                                   {"txtName", QString()}};
    for (const auto& [name, text] : texts) {
        ui.box(name)->setText(text);
        QAccessibleTextInterface* read =
            QAccessible::queryAccessibleInterface(ui.box(name))->textInterface();
        QVERIFY(read != nullptr);
        const int count = read->characterCount();
        QCOMPARE(count, text.size());
        for (int offset = 0; offset <= count; ++offset) {
            int start = -2;
            int end = -2;
            QCOMPARE(read->attributes(offset, &start, &end), QString());
            QVERIFY2(start == 0 && end == count,
                     qPrintable(QStringLiteral("%1 at %2: the run is %3 to %4")
                                    .arg(text)
                                    .arg(offset)
                                    .arg(start)
                                    .arg(end)));
        }
    }
}

void FrmQuintellTest::theDefaultButtonIsCalculateWhereverTheFocusIs() {
    // What a screen reader names as the window's default button, the one Enter clicks from
    // anywhere but another button. It reads that state once and is never told that it changed,
    // so it stays the same wherever the focus goes.
    ui.key(Qt::Key_Return); // Print enabled: Tab reaches every button
    // Once round the tab chain, back into the name.
    for (int step = 0; step < 8; ++step) {
        QStringList defaults;
        for (const char* name : {"cmdCalculate", "cmdClear", "cmdPrint", "cmdExit"}) {
            if (QAccessible::queryAccessibleInterface(ui.button(name))->state().defaultButton) {
                defaults << QString::fromLatin1(name);
            }
        }
        QVERIFY2(defaults == QStringList{QStringLiteral("cmdCalculate")},
                 qPrintable(QStringLiteral("focus in %1, default: %2")
                                .arg(ui.focused()->objectName(), defaults.join(", "))));
        ui.key(Qt::Key_Tab);
    }
    QCOMPARE(ui.focused(), ui.box("txtHours"));
}

void FrmQuintellTest::textBoxesTakeTextWholeOrNotAtAll_data() {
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

namespace {

// What a text box's refusal says, whole, for a text of `characters` refused by `way`.
QString refusal(const QString& way, int characters) {
    QString how = QStringLiteral("pasted");
    if (way == QLatin1String("drop")) {
        how = QStringLiteral("dropped");
    } else if (way.startsWith(QLatin1String("commit"))) {
        how = QStringLiteral("typed");
    } else if (way.startsWith(QLatin1String("tool"))) {
        how = QStringLiteral("entered");
    }
    return QStringLiteral("The text was not %1: it has %2 characters, and a box holds at most "
                          "32,767.")
        .arg(how, QLocale().toString(characters));
}

// Drags `dragged` onto `box` as the window system does: the drop comes only where the last move
// over the box was accepted.
void dragOnto(QWidget* box, QMimeData* dragged) {
    const QPoint at = box->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    if (enter.isAccepted() && move.isAccepted()) {
        QDropEvent drop(QPointF(at), Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
    }
}

} // namespace

void FrmQuintellTest::textBoxesTakeTextWholeOrNotAtAll() {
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
            QCOMPARE(answers.text, refusal(way, added));
        }
    }
    QCOMPARE(ui.focused(), box);
    if (holder.state() != QProcess::NotRunning) {
        holder.kill();
        holder.waitForFinished();
    }
}

void FrmQuintellTest::invisibleCharactersInAFigureAreKeptAsEntered_data() {
    QTest::addColumn<QChar>("invisible");
    QTest::newRow("left-to-right mark") << QChar(0x200E);
    QTest::newRow("right-to-left mark") << QChar(0x200F);
    QTest::newRow("left-to-right isolate") << QChar(0x2066);
    QTest::newRow("pop directional isolate") << QChar(0x2069);
    QTest::newRow("byte order mark") << QChar(0xFEFF);
    QTest::newRow("NUL") << QChar(0x0000);
    QTest::newRow("bell") << QChar(0x0007);
}

void FrmQuintellTest::invisibleCharactersInAFigureAreKeptAsEntered() {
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

void FrmQuintellTest::aHugePasteIsRefusedAndTheWindowAnswers() {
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
                 answers.text.contains(QStringLiteral("16,777,216")),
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

void FrmQuintellTest::aLongTextHoldsTheCaretSteady() {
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

void FrmQuintellTest::calculateFollowsLcMonetary() {
    // The money text follows LC_MONETARY where it differs from LANG, also where it changes after
    // a Calculate.
    ui.type("txtHours", QStringLiteral("37"));
    ui.type("txtSales", QStringLiteral("12345.67")); // the period stays the separator typed
    ui.key(Qt::Key_Return);
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$57.10"));
    const ScopedEnvironment environment{
        {"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}, {"LC_MONETARY", "de_DE.UTF-8"}};
    ui.key(Qt::Key_Return);
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("57,10 \u20ac"));
}

void FrmQuintellTest::overflowKeepsTheWindowAsItWas_data() {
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
    row("hours, half up to 32768", "32767.5", "100", "32,767", false);
    row("sales", "40", "1e15", "sales", true);
    row("bonus", "32767", "900000000000000", "bonus", false);
}

void FrmQuintellTest::overflowKeepsTheWindowAsItWas() {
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
    QCOMPARE(ui.button("cmdPrint")->isEnabled(), printBefore);
    QCOMPARE(ui.box("txtName")->text(), QStringLiteral("Ann"));
    QCOMPARE(ui.box("txtHours")->text(), hours);
    QCOMPARE(ui.box("txtSales")->text(), sales);
    QTRY_COMPARE(ui.focused(), ui.box("txtHours"));
    QVERIFY(ui.window()->isVisible());
}

void FrmQuintellTest::messagesUseTheUsersLanguage() {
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

void FrmQuintellTest::clickingTheButtonsRunsTheCommands() {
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

void FrmQuintellTest::printWithoutThePrintModuleIsReported() {
    // This test program sits where no print module is installed beside it, as in a broken
    // installation: Print must say so, and the window must stay as it was.
    ui.type("txtHours", QStringLiteral("40"));
    ui.type("txtSales", QStringLiteral("10000"));
    ui.key(Qt::Key_Return);
    const MessageBoxAnswerer answers;
    ui.key(Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(answers.title, QStringLiteral("Quintell"));
    QVERIFY2(answers.text.contains(QStringLiteral("print module could not be loaded")),
             qPrintable(answers.text));
    QCOMPARE(ui.label("lblBonus")->text(), QStringLiteral("$50.00"));
    QVERIFY(ui.button("cmdPrint")->isEnabled());
}

void FrmQuintellTest::exitEndsTheProgram_data() {
    QTest::addColumn<bool>("byAccessKey");
    QTest::newRow("access key") << true;
    QTest::newRow("click") << false;
}

void FrmQuintellTest::exitEndsTheProgram() {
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

void FrmQuintellTest::closingFromTheFrameEndsTheProgram() {
    QCOMPARE(ui.exitStatusAfter([this] { ui.window()->windowHandle()->close(); }), 0);
    QVERIFY(!ui.window()->isVisible());
}

int main(int argc, char* argv[]) {
    avoidTextInputWithoutASeat(); // as the program does before its application starts
    QApplication app(argc, argv);
    FrmQuintellTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "frmquintell_test.moc"
