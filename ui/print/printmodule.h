#pragma once

#include <QString>

class WindowPrinter;

// The program's print module, the plugin that prints through CUPS, loaded on the first call and
// kept for the program's life: start-up never waits for the print system. nullptr, with
// `failure` saying why in words for the user, where it cannot be loaded.
WindowPrinter* loadPrintModule(QString& failure);
