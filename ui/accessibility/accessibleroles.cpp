/*
 * Hooks a factory into Qt's accessibility that picks an interface by class name, and leaves every
 * object it answers with null to Qt's own lookup.
 */
#include "accessibility/accessibleroles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "controls/textbox.h"
#include "accessibility/textboxaccessible.h"

namespace {

QAccessibleInterface* programRoles(const QString& className, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("FrmQuintell")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String("Announcer")) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (className == QLatin1String("TextBox")) {
        // Qt asks with the object's class name, then its base classes' names, so a match makes
        // this cast valid.
        return new TextBoxAccessible(static_cast<TextBox*>(widget));
    }
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    // The comma gives the void call a value, so the static's one-time initialisation installs the
    // factory.
    static const bool installed = (QAccessible::installFactory(programRoles), true);
    Q_UNUSED(installed);
}
