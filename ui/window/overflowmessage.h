#pragma once

#include <QCoreApplication>
#include <QString>

#include "calc/currency.h"

// The message the window shows when a value of the calculation overflows: which value, and the
// range it must lie in, in the user's language.
class OverflowMessage {
    Q_DECLARE_TR_FUNCTIONS(OverflowMessage)

public:
    [[nodiscard]] static QString text(const calc::OverflowError& error);

private:
    [[nodiscard]] static QString rangeText(const calc::AcceptedRange& range);
};
