#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QtTest>

#include "app/seatlesswayland.h"
#include "windowdriver.h"

namespace {

// The window's size in the control table, and the font size the table was drawn for.
constexpr QSize tableSize(279, 326);
constexpr double tablePointSize = 9.0;

// The columns of `image` that hold ink: a pixel clearly unlike the background at the corner.
QPair<int, int> inkColumns(const QImage& image) {
    const QColor background = image.pixelColor(0, 0);
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
                    qAbs(c.blue() - background.blue()) >
                96) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// Where each character of `text` stands from the left, as Qt lays out the line in `font` in the
// direction its own characters give it, as the label does; -1 for one that shows no glyph.
QList<qreal> visualPositions(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<qreal> positions;
    for (int i = 0; i < text.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        positions.append(runs.isEmpty() || runs.first().positions().isEmpty()
                             ? -1
                             : runs.first().positions().first().x());
    }
    return positions;
}

} // namespace

// The desktop's conventions as a user meets them in the window: the Quit key, a bonus that can be
// copied and shows its sign however narrow its label, a layout that does not mirror in mid-run,
// and a window that grows with the desktop's font.
class ConventionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void quitKeyEndsTheProgramAsExitDoes_data();
    void quitKeyEndsTheProgramAsExitDoes();
    void theBonusIsCopiedWhole_data();
    void theBonusIsCopiedWhole();
    void aWideBonusKeepsItsSignAndSymbol_data();
    void aWideBonusKeepsItsSignAndSymbol();
    void theBonusStandsAtItsOuterSide();
    void theEllipsisStandsWhereDigitsWereDropped();
    void theLayoutDirectionHoldsForTheRun();
    void aLargerDesktopFontGrowsTheWindow_data();
    void aLargerDesktopFontGrowsTheWindow();
    void theDesktopFontReachesTheWindow();

private:
    void calculate(const QString& hours, const QString& sales) {
        ui.box("txtHours")->setText(hours);
        ui.box("txtSales")->setText(sales);
        ui.box("txtSales")->setFocus();
        ui.key(Qt::Key_Return);
    }
    // Clicks the bonus label where its text is.
    QPoint onTheBonus() {
        QLabel* bonus = ui.label("lblBonus");
        return {bonus->width() - 1 - bonus->fontMetrics().horizontalAdvance(bonus->text()) / 2,
                bonus->height() / 2};
    }
    // What of the window does not show in full in its font: the captions, the button texts and
    // typed samples of a name, hours and sales.

    WindowDriver ui;
    QFont desktopFont;
};

void ConventionsTest::initTestCase() {
    desktopFont = QApplication::font();
}

void ConventionsTest::init() {
    const QString failure = ui.open();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void ConventionsTest::cleanup() {
    ui.close();
    QApplication::setFont(desktopFont);
}

void ConventionsTest::quitKeyEndsTheProgramAsExitDoes_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("printEnabled");
    QTest::newRow("in a text box") << QStringLiteral("txtName") << false;
    QTest::newRow("on a button, Print enabled") << QStringLiteral("cmdClear") << true;
}

void ConventionsTest::quitKeyEndsTheProgramAsExitDoes() {
    QFETCH(QString, focus);
    QFETCH(bool, printEnabled);
    ui.type("txtName", QStringLiteral("Ann"));
    if (printEnabled) {
        ui.key(Qt::Key_Return);
        QVERIFY(ui.button("cmdPrint")->isEnabled());
    }
    ui.window()->findChild<QWidget*>(focus)->setFocus();
    QCOMPARE(ui.exitStatusAfter([this] { ui.key(Qt::Key_Q, Qt::ControlModifier); }), 0);
    QVERIFY(!ui.window()->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr); // nothing asked
}

void ConventionsTest::theBonusIsCopiedWhole_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("how");

    const QString fits = QStringLiteral("$57.10");
    const QString wide = QStringLiteral("-$18,446,744,073,709.54");
    for (const char* how : {"double click, Ctrl+C", "click, Ctrl+C", "context menu Copy"}) {
        QTest::addRow("%s, shown in full", how)
            << QStringLiteral("37") << QStringLiteral("12345.67") << fits
            << QString::fromLatin1(how);
        QTest::addRow("%s, elided", how)
            << QStringLiteral("-160") << QStringLiteral("922337203685477") << wide
            << QString::fromLatin1(how);
    }
}

void ConventionsTest::theBonusIsCopiedWhole() {
    QFETCH(QString, hours);
    QFETCH(QString, sales);
    QFETCH(QString, whole);
    QFETCH(QString, how);
    calculate(hours, sales);
    QLabel* bonus = ui.label("lblBonus");
    QCOMPARE(bonus->text() == whole, !QByteArray(QTest::currentDataTag()).endsWith("elided"));
    QGuiApplication::clipboard()->setText(QStringLiteral("left over"));

    if (how.startsWith(QLatin1String("double click"))) {
        QTest::mouseDClick(bonus, Qt::LeftButton, {}, onTheBonus());
        QCOMPARE(bonus->selectedText(), bonus->text()); // the whole amount is selected
        ui.key(Qt::Key_C, Qt::ControlModifier);
    } else if (how.startsWith(QLatin1String("click"))) {
        QTest::mouseClick(bonus, Qt::LeftButton, {}, onTheBonus());
        QCOMPARE(ui.focused(), bonus);
        ui.key(Qt::Key_C, Qt::ControlModifier);
    } else {
        QString offered;
        QTimer::singleShot(0, this, [&offered] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions()) {
                    offered += action->text() + QLatin1Char(';');
                }
                QTest::keyClick(menu, Qt::Key_C); // the access key of Copy
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, onTheBonus(),
                                bonus->mapToGlobal(onTheBonus()));
        QApplication::sendEvent(bonus, &event);
        QVERIFY2(offered.startsWith(QLatin1String("&Copy")), qPrintable(offered));
        // The window system gives the window back its activation once the menu closes; the
        // offscreen platform has no window manager to do it.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            ui.window()->activateWindow();
        }
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);

    // Enter still calculates, and leaves the focus where the copy left it.
    QTRY_VERIFY(ui.focused() != nullptr);
    QWidget* focus = ui.focused();
    ui.box("txtSales")->setText(QStringLiteral("100"));
    ui.box("txtHours")->setText(QStringLiteral("160"));
    ui.key(Qt::Key_Return);
    QCOMPARE(bonus->text(), QStringLiteral("$2.00"));
    QCOMPARE(ui.focused(), focus);
    // The bonus stays out of the tab order.
    for (int i = 0; i < 8; ++i) {
        ui.key(Qt::Key_Tab);
        QVERIFY(ui.focused() != bonus);
    }
}

void ConventionsTest::aWideBonusKeepsItsSignAndSymbol_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("whole");
    QTest::newRow("negative") << QStringLiteral("-160") << QStringLiteral("-$\u2026")
                              << QStringLiteral("-$18,446,744,073,709.54");
    QTest::newRow("positive") << QStringLiteral("160") << QStringLiteral("$\u2026")
                              << QStringLiteral("$18,446,744,073,709.54");
}

void ConventionsTest::aWideBonusKeepsItsSignAndSymbol() {
    QFETCH(QString, hours);
    QFETCH(QString, lead);
    QFETCH(QString, whole);
    calculate(hours, QStringLiteral("922337203685477"));
    QLabel* bonus = ui.label("lblBonus");
    QVERIFY2(bonus->text().startsWith(lead), qPrintable(bonus->text()));
    QVERIFY2(bonus->text().endsWith(QStringLiteral("9.54")), qPrintable(bonus->text()));
    QVERIFY(bonus->fontMetrics().horizontalAdvance(bonus->text()) <= bonus->width());
    QCOMPARE(bonus->toolTip(), whole);
    QCOMPARE(QAccessible::queryAccessibleInterface(bonus)->text(QAccessible::Name), whole);
    // On screen: all of it is drawn, the sign first, and the cents at the label's right.
    const QPair<int, int> ink = inkColumns(bonus->grab().toImage());
    const int textWidth = bonus->fontMetrics().horizontalAdvance(bonus->text());
    QVERIFY2(qAbs(ink.first - (bonus->width() - textWidth)) <= 3,
             qPrintable(QStringLiteral("%1 for %2").arg(ink.first).arg(textWidth)));
    QVERIFY2(ink.second >= bonus->width() - 4, qPrintable(QString::number(ink.second)));
}

void ConventionsTest::theBonusStandsAtItsOuterSide() {
    // At the right of its box, or at the left in a mirrored window, under every locale, whatever
    // the direction of the amount's own characters.
    calculate(QStringLiteral("37"), QStringLiteral("12345.67"));
    QLabel* bonus = ui.label("lblBonus");
    QVERIFY(!bonus->text().isEmpty());
    if (QLocale().language() == QLocale::Arabic) {
        // Written with an Arabic currency symbol, the amount itself reads right to left.
        QVERIFY2(bonus->text().isRightToLeft(), qPrintable(bonus->text()));
    }
    QImage image = bonus->grab().toImage();
    if (ui.window()->isRightToLeft()) {
        image = image.mirrored(true, false); // the left edge, seen as the right one
    }
    const QPair<int, int> ink = inkColumns(image);
    const int textWidth = bonus->fontMetrics().horizontalAdvance(bonus->text());
    QVERIFY2(ink.second >= bonus->width() - 4, qPrintable(QString::number(ink.second)));
    QVERIFY2(ink.first >= bonus->width() - textWidth - 4, qPrintable(QString::number(ink.first)));
}

void ConventionsTest::theEllipsisStandsWhereDigitsWereDropped() {
    // Under the user's locale, whatever its script's direction: read on screen from the left, a
    // shortened amount's ellipsis comes first among its digits, then the digits kept in their
    // order, the cents last.
    calculate(QStringLiteral("-160"), QStringLiteral("922337203685477"));
    QLabel* bonus = ui.label("lblBonus");
    const QString shown = bonus->text();
    const qsizetype ellipsis = shown.indexOf(QChar(0x2026));
    QVERIFY2(ellipsis >= 0, qPrintable(shown)); // too wide for the label: shortened
    QList<qsizetype> digits;
    for (qsizetype i = ellipsis; i < shown.size(); ++i) {
        if (shown[i].isDigit()) {
            digits.append(i);
        }
    }
    QVERIFY2(digits.size() >= 2, qPrintable(shown));
    const QList<qreal> x = visualPositions(shown, bonus->font());
    QVERIFY(x[ellipsis] >= 0);
    for (qsizetype i = 1; i < digits.size(); ++i) {
        QVERIFY2(x[digits[i - 1]] < x[digits[i]], qPrintable(shown));
    }
    QVERIFY2(x[ellipsis] < x[digits.first()], qPrintable(shown));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const bool between = x[i] > x[ellipsis] && x[i] < x[digits.first()];
        QVERIFY2(!between, qPrintable(QStringLiteral("%1 between the ellipsis and the digits of %2")
                                          .arg(shown[i])
                                          .arg(shown)));
    }

    // In full, as its tooltip, read to a screen reader and copied, it is the plain amount.
    const QString whole = bonus->toolTip();
    QCOMPARE(QAccessible::queryAccessibleInterface(bonus)->text(QAccessible::Name), whole);
    for (const char16_t mark : {u'\u2066', u'\u2067', u'\u2068', u'\u2069'}) {
        QVERIFY2(!whole.contains(QChar(mark)), qPrintable(whole));
    }
    QVERIFY2(whole.contains(shown.mid(digits.first(), digits.last() - digits.first() + 1)),
             qPrintable(whole));
}

void ConventionsTest::theLayoutDirectionHoldsForTheRun() {
    // Under Arabic settings the program speaks Arabic and the window is mirrored from its first
    // frame; under Hebrew or Persian ones, which it has no translation for, it speaks English,
    // Qt's own words included, and reads left to right. Either way a message changes nothing.
    if (QLocale().textDirection() != Qt::RightToLeft) {
        QSKIP("runs under a right-to-left locale only");
    }
    const Qt::LayoutDirection expected =
        QLocale().language() == QLocale::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(QGuiApplication::layoutDirection(), expected);
    QCOMPARE(ui.window()->layoutDirection(), expected);
    const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");
    QCOMPARE(ok == QLatin1String("OK"), expected == Qt::LeftToRight);
    calculate(QStringLiteral("37"), QStringLiteral("12345.67"));
    ui.box("txtHours")->setText(QStringLiteral("40000"));
    const QImage before = ui.control<QGroupBox>("fraOutput")->grab().toImage();

    const MessageBoxAnswerer answers;
    ui.key(Qt::Key_Return);
    QTRY_VERIFY(!answers.text.isEmpty());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), ok);
    QCOMPARE(QGuiApplication::layoutDirection(), expected);
    QCOMPARE(ui.window()->layoutDirection(), expected);
    QCOMPARE(ui.control<QGroupBox>("fraOutput")->grab().toImage(), before);
}

void ConventionsTest::aLargerDesktopFontGrowsTheWindow_data() {
    QTest::addColumn<double>("points");
    for (const double points : {7.0, 9.0, 10.0, 12.0, 16.0, 24.0}) {
        QTest::addRow("%g pt", points) << points;
    }
}

void ConventionsTest::aLargerDesktopFontGrowsTheWindow() {
    QFETCH(double, points);
    QFont font = desktopFont;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    ui.close();
    const QString failure = ui.open();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QStringList cut = ui.textsCutShort();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    const QSize size = ui.window()->size();
    if (points <= tablePointSize) {
        QCOMPARE(size, tableSize); // the control table's own layout, with its own texts
        return;
    }
    QCOMPARE(ui.window()->font().pointSizeF(), points); // never made smaller
    if (points >= 16) {
        QVERIFY(size.width() > tableSize.width()); // a line is taller than the table's labels
    }
    // All of it by one factor: the window and every control keep their proportions.
    const double scale = double(size.width()) / tableSize.width();
    QVERIFY(qAbs(size.height() - tableSize.height() * scale) <= 1.5);
    const QRect tableBonus(120, 24, 105, 17);
    const QRect grown = ui.label("lblBonus")->geometry();
    QVERIFY(qAbs(grown.left() - tableBonus.left() * scale) <= 1.5);
    QVERIFY(qAbs(grown.width() - tableBonus.width() * scale) <= 1.5);
    QVERIFY(qAbs(grown.height() - tableBonus.height() * scale) <= 1.5);

    // A wide bonus still shows its sign, its symbol and its cents in the grown label.
    calculate(QStringLiteral("-160"), QStringLiteral("922337203685477"));
    QVERIFY2(ui.label("lblBonus")->text().startsWith(QStringLiteral("-$")),
             qPrintable(ui.label("lblBonus")->text()));
}

void ConventionsTest::theDesktopFontReachesTheWindow() {
    // Run under a platform theme set to a larger font: the window shows it as the desktop has it.
    const double expected = qEnvironmentVariable("QUINTELL_EXPECT_POINT_SIZE").toDouble();
    if (expected <= 0) {
        QSKIP("runs with QUINTELL_EXPECT_POINT_SIZE set to the theme's font size only");
    }
    QCOMPARE(QApplication::font().pointSizeF(), expected);
    QCOMPARE(ui.window()->font().pointSizeF(), expected);
    QVERIFY(ui.window()->width() > tableSize.width());
    const QStringList cut = ui.textsCutShort();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

int main(int argc, char* argv[]) {
    avoidTextInputWithoutASeat(); // as the program does before its application starts
    QApplication app(argc, argv);
    ConventionsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "conventions_test.moc"
