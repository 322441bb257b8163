#include "moneyformatsource.h"

#include <QtGlobal>

calc::MoneyFormat userMoneyFormat() {
    try {
        return calc::MoneyFormat::fromLocale("");
    } catch (const calc::LocaleError& error) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            qWarning("quintell: %s Amounts are shown without regional formatting.", error.what());
        }
        return calc::MoneyFormat::fromLocale("C");
    }
}
