#include "announcer.h"

#include "accessibleroles.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installAccessibleRoles();
    setObjectName(QStringLiteral("announcer"));
    // One pixel that paints nothing and lets every click through: nothing a user could see.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString& text) {
    setAccessibleName(text);
    // Hidden and shown again, it tells the screen reader it has something new, even the same text.
    hide();
    show();
}
