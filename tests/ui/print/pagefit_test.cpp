#include <QtTest>

#include "print/pagefit.h"

// Where the printed window lands: true size, smaller only where the page is.
class PageFitTest : public QObject {
    Q_OBJECT

private slots:
    void windowScale_data() {
        QTest::addColumn<QSizeF>("printable");
        QTest::addColumn<double>("dotsPerInch");
        QTest::addColumn<double>("scale");
        const QSizeF a4At1200(9922 - 2 * 300, 14032 - 2 * 300); // A4 less quarter-inch margins
        QTest::newRow("A4 at 1200 dpi: true size") << a4At1200 << 1200.0 << 12.5;
        QTest::newRow("A4 at 300 dpi: true size") << a4At1200 / 4 << 300.0 << 3.125;
        QTest::newRow("exactly the window") << QSizeF(872.0, 1018.75) << 300.0 << 3.125;
        // A label 2 inches square at 300 dpi: the height (326 pixels) decides.
        QTest::newRow("small label") << QSizeF(600, 600) << 300.0 << 600.0 / 326.0;
        // A strip wide enough but short: the height decides again.
        QTest::newRow("short strip") << QSizeF(3000, 300) << 300.0 << 300.0 / 326.0;
        // Narrow and tall: the width decides.
        QTest::newRow("narrow strip") << QSizeF(279, 5000) << 300.0 << 1.0;
    }

    void windowScale() {
        QFETCH(QSizeF, printable);
        QFETCH(double, dotsPerInch);
        QFETCH(double, scale);
        const QSizeF window(279, 326);
        const double got = ::windowScale(window, printable, dotsPerInch);
        QCOMPARE(got, scale);
        QVERIFY(window.width() * got <= printable.width() + 1e-9);
        QVERIFY(window.height() * got <= printable.height() + 1e-9);
    }
};

QTEST_APPLESS_MAIN(PageFitTest)
#include "pagefit_test.moc"
