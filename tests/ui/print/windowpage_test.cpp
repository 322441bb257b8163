#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QtTest>

#include "print/pageview.h"
#include "print/windowpage.h"

namespace {

// A dark desktop's colours, every role of them, so that a role the page left to the desktop would
// show dark on it.
QPalette darkPalette() {
    QPalette dark;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = QPalette::ColorRole(role);
        const bool writing =
            colorRole == QPalette::WindowText || colorRole == QPalette::Text ||
            colorRole == QPalette::ButtonText || colorRole == QPalette::HighlightedText ||
            colorRole == QPalette::BrightText || colorRole == QPalette::ToolTipText;
        if (colorRole != QPalette::NoRole) {
            dark.setColor(colorRole, writing ? QColor(0xee, 0xee, 0xee) : QColor(0x20, 0x20, 0x20));
        }
    }
    return dark;
}

// A style whose own standard palette is dark, as the GTK platform theme's is under a dark GTK
// theme: a page drawn in the style's standard palette would print dark.
class DarkStyle : public QProxyStyle {
public:
    DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QPalette standardPalette() const override { return darkPalette(); }
};

// A small window's state: a frame with a caption and two boxes, the bonus and two buttons.
WindowPage smallWindow() {
    WindowPage window;
    window.title = QStringLiteral("Quintell");
    window.size = QSize(280, 200);
    window.font = QFont(QStringLiteral("DejaVu Sans"), 9);
    window.frames = {{QStringLiteral("Data Entry"), QRect(10, 5, 260, 80)}};
    window.captions = {{QStringLiteral("Employee Name"), QRect(20, 25, 100, 17)}};
    window.boxes = {{QStringLiteral("Wilhelmina"), QRect(125, 23, 105, 19), {}, {}},
                    {QStringLiteral("37"), QRect(125, 50, 33, 19), {}, {}}};
    window.bonus = {QStringLiteral("$57.10"), QRect(125, 95, 105, 17),
                    Qt::AlignRight | Qt::AlignVCenter};
    window.buttons = {{QStringLiteral("&Calculate"), QRect(20, 130, 81, 33), true, true},
                      {QStringLiteral("&Print"), QRect(120, 130, 81, 33), false, false}};
    return window;
}

QImage drawn(const WindowPage& page) {
    PageView view(onPaper(page, *QApplication::style()));
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta); // no part of the page may be left unpainted
    QPainter painter(&image);
    view.render(&painter, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

double meanGrey(const QImage& grey, const QRect& area) {
    qint64 sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += grey.pixelColor(x, y).value();
        }
    }
    return double(sum) / (double(area.width()) * area.height());
}

int darkest(const QImage& grey, const QRect& area) {
    int least = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            least = std::min(least, grey.pixelColor(x, y).value());
        }
    }
    return least;
}

} // namespace

// What the page shows of the window's state, and how it is drawn, without a printer.
class WindowPageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void aBoxShowsTheStartOfItsText_data();
    void aBoxShowsTheStartOfItsText();
    void aBonusTooWideIsShortenedAsTheWindowShortensIt();
    void thePageIsLightOnADarkDesktop_data();
    void thePageIsLightOnADarkDesktop();
    void theReadAsSignIsOnThePageWhereTheWindowShowsIt();
    void aDisabledButtonPrintsAsDisabled();
    void aBoxsTextStandsAtItsStart_data();
    void aBoxsTextStandsAtItsStart();
};

void WindowPageTest::cleanup() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void WindowPageTest::aBoxShowsTheStartOfItsText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // empty: as typed
    QTest::newRow("fits") << QStringLiteral("Wilhelmina") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("too long") << QStringLiteral("Maximiliana Oberhausen-Wittgenstein")
                              << QStringLiteral("Maximiliana");
    QTest::newRow("a long figure")
        << QStringLiteral("123456789012345678901234567890") << QStringLiteral("1234567");
}

void WindowPageTest::aBoxShowsTheStartOfItsText() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowPage window = smallWindow();
    window.boxes[0].text = typed;
    const WindowPage page = onPaper(window, *QApplication::style());
    const QString text = page.boxes[0].text;
    if (shown.isEmpty()) {
        QCOMPARE(text, typed);
    } else {
        // Its start, with a mark that it goes on, within the room the box gives its text.
        QVERIFY2(text.startsWith(shown) && text.endsWith(QChar(0x2026)), qPrintable(text));
        const int frame = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        QVERIFY(QFontMetrics(window.font).horizontalAdvance(text) <=
                window.boxes[0].place.width() - 2 * frame - 4);
    }
    // Nothing else changes on the way to paper.
    QCOMPARE(page.boxes[1].text, window.boxes[1].text);
    QCOMPARE(page.captions[0].text, window.captions[0].text);
    QCOMPARE(page.boxes[0].place, window.boxes[0].place);
    QCOMPARE(page.buttons.size(), window.buttons.size());
}

void WindowPageTest::aBonusTooWideIsShortenedAsTheWindowShortensIt() {
    WindowPage window = smallWindow();
    window.bonus.text = QStringLiteral("$18,446,744,073,709.54");
    window.bonus.place.setWidth(80);
    const QString shown = onPaper(window, *QApplication::style()).bonus.text;
    // The leading digits give way; the sign and the cents stay.
    QVERIFY2(shown.startsWith(QStringLiteral("$\u2026")) && shown.endsWith(QStringLiteral(".54")),
             qPrintable(shown));
    QVERIFY(QFontMetrics(window.font).horizontalAdvance(shown) <= 80);
    window.bonus.place.setWidth(400);
    QCOMPARE(onPaper(window, *QApplication::style()).bonus.text, window.bonus.text);
}

void WindowPageTest::thePageIsLightOnADarkDesktop_data() {
    QTest::addColumn<bool>("darkStyle");
    QTest::newRow("a dark palette on a light style") << false;
    QTest::newRow("a style whose standard palette is dark") << true;
}

void WindowPageTest::thePageIsLightOnADarkDesktop() {
    QFETCH(bool, darkStyle);
    if (darkStyle) {
        QApplication::setStyle(new DarkStyle);
    }
    QApplication::setPalette(darkPalette());
    const WindowPage window = smallWindow();
    const QImage page = drawn(window);
    // Light grounds with dark writing, as on a light desktop: every part of it painted.
    QVERIFY2(meanGrey(page, page.rect()) > 200,
             qPrintable(QString::number(meanGrey(page, page.rect()))));
    QVERIFY(darkest(page, window.captions[0].place) < 60);
    QVERIFY(darkest(page, window.bonus.place) < 60);
    const QRect insideBox = window.boxes[0].place.adjusted(3, 3, -3, -3);
    QVERIFY(meanGrey(page, insideBox) > 200);
    QVERIFY(darkest(page, insideBox) < 60);
}

void WindowPageTest::theReadAsSignIsOnThePageWhereTheWindowShowsIt() {
    WindowPage window = smallWindow();
    const QRect mark(163, 50, 19, 19);
    const QImage without = drawn(window);
    QCOMPARE(double(darkest(without, mark)), meanGrey(without, mark)); // bare ground
    window.boxes[1].note = QStringLiteral("Read as 37: the comma ends the number");
    window.boxes[1].mark = mark;
    const QImage with = drawn(window);
    QVERIFY(darkest(with, mark) < meanGrey(without, mark) - 60);
    // The sign is all that changes.
    QImage rest = with;
    QPainter(&rest).drawImage(mark, without, mark);
    QCOMPARE(rest, without);
}

void WindowPageTest::aDisabledButtonPrintsAsDisabled() {
    // Print is disabled in the small window, Calculate enabled: the page shows them so.
    const WindowPage window = smallWindow();
    const QImage page = drawn(window);
    const auto inside = [](const QRect& button) { return button.adjusted(6, 6, -6, -6); };
    const int enabled = darkest(page, inside(window.buttons[0].place));
    const int disabled = darkest(page, inside(window.buttons[1].place));
    QVERIFY2(enabled < 60 && disabled > enabled + 60,
             qPrintable(QStringLiteral("%1 against %2").arg(enabled).arg(disabled)));
}

void WindowPageTest::aBoxsTextStandsAtItsStart_data() {
    QTest::addColumn<Qt::LayoutDirection>("window");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromTheLeft");
    // A text box takes its text's own direction, whichever way the window reads.
    QTest::newRow("a name, left to right") << Qt::LeftToRight << QStringLiteral("Ann") << true;
    QTest::newRow("a name in a mirrored window")
        << Qt::RightToLeft << QStringLiteral("Ann") << true;
    QTest::newRow("an Arabic name in a mirrored window")
        << Qt::RightToLeft << QStringLiteral("\u0639\u0644\u064a") << false;
    QTest::newRow("an Arabic name, left to right")
        << Qt::LeftToRight << QStringLiteral("\u0639\u0644\u064a") << false;
}

void WindowPageTest::aBoxsTextStandsAtItsStart() {
    QFETCH(Qt::LayoutDirection, window);
    QFETCH(QString, text);
    QFETCH(bool, fromTheLeft);
    WindowPage state = smallWindow();
    state.direction = window;
    state.boxes[0].text = text;
    const QImage page = drawn(state);
    // Where the writing is inside the box, its frame left out.
    const QRect inside = state.boxes[0].place.adjusted(3, 3, -3, -3);
    int left = inside.right();
    int right = inside.left();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (page.pixelColor(x, y).value() < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    QVERIFY2(left < right, "nothing is written in the box");
    const int fromLeft = left - inside.left();
    const int fromRight = inside.right() - right;
    QVERIFY2(
        fromTheLeft ? fromLeft < fromRight : fromRight < fromLeft,
        qPrintable(
            QStringLiteral("%1 px from the left, %2 from the right").arg(fromLeft).arg(fromRight)));
}

int main(int argc, char* argv[]) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    WindowPageTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "windowpage_test.moc"
