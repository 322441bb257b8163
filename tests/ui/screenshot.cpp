// Saves a picture of the window after a typical Calculate, for the README and for checking the
// layout at other scale factors: screenshot OUT.png (QT_SCALE_FACTOR sets the scale).
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "window/frmquintell.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: screenshot OUT.png");
        return 2;
    }
    FrmQuintell window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtName")),
                     QStringLiteral("Wilhelmina"));
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtHours")),
                     QStringLiteral("37"));
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtSales")),
                     QStringLiteral("12345.67"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdCalculate")),
                      Qt::LeftButton);
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
