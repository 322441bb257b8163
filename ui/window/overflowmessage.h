#pragma once

#include <QCoreApplication>
#include <QString>

#include "calc/currency.h"

// The message the window shows when a value of the calculation overflows: which value, and the
// range it must lie in, in the user's language.
class OverflowMessage {
    Q_DECLARE_TR_FUNCTIONS(OverflowMessage)

public:
    // One whole sentence for each value and each kind of range, its bounds written as they are
    // typed into the boxes ("-32768.5"), whatever the language.
    [[nodiscard]] static QString text(const calc::OverflowError& error);
};
