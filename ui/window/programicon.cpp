/*
 * Asks the icon theme before the embedded resource.
 */
#include "window/programicon.h"

#include <QString>

// QUINTELL_APP_ID must expand to a string literal for QStringLiteral.
QIcon programIcon() {
    return QIcon::fromTheme(QStringLiteral(QUINTELL_APP_ID),
                            QIcon(QStringLiteral(":/quintell/quintell.svg")));
}
