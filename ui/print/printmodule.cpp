#include "print/printmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include "print/windowprinter.h"

WindowPrinter* loadPrintModule(QString& failure) {
    // The module is looked for only beside the program and where it is installed, both found
    // from the program's own location: nothing in the environment can point it elsewhere.
    const QDir programDir(QCoreApplication::applicationDirPath());
    QString lastError;
    for (const QString& dir :
         {programDir.filePath(QStringLiteral(QUINTELL_PRINT_PLUGIN_RELDIR)), programDir.path()}) {
        QPluginLoader loader(QDir(dir).filePath(QStringLiteral(QUINTELL_PRINT_PLUGIN_FILE)));
        if (QObject* instance = loader.instance()) {
            if (auto* printer = qobject_cast<WindowPrinter*>(instance)) {
                return printer;
            }
        }
        lastError = loader.errorString();
    }
    failure = QCoreApplication::translate(
                  "PrintModule",
                  "Printing is not available: the program's print module could not be loaded "
                  "(%1). Reinstall Quintell to repair it.")
                  .arg(lastError);
    return nullptr;
}
