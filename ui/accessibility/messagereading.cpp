#include "accessibility/messagereading.h"

#include <QChar>
#include <QLabel>
#include <QMessageBox>
#include <QString>

void readMessageWhole(QMessageBox& box) {
    // Needed by Orca 43.1 (Debian 12; the screen-reader check fails without it): a message box
    // whose focus is on its button is read as its title and the button alone, and a focus that
    // lands on a control right after Ctrl+V is taken for the paste's doing ("Pasted contents from
    // clipboard", said also over the message that the paste was refused). The focus rests on the
    // message itself, which is read with its text.
    box.setFocusPolicy(Qt::TabFocus);
    box.setFocus();
    // Needed by Orca 43.1 (Debian 12; without it the check hears "alert Quintell" alone for the
    // help): an alert's labels are read by their names, and one whose name runs over several
    // lines is passed over. The paragraphs are named as one line.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setAccessibleName(
            QString(box.text()).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified());
    }
}
