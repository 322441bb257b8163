/*
 * Asks for the user's money conventions and, when that throws LocaleError, settles for the "C"
 * ones.
 */
#include "moneyformatsource.h"

#include <QtGlobal>

#include "calc/money_locale.h"

calc::MoneyFormat userMoneyFormat() {
    try {
        return calc::moneyFormatFromLocale("");
    } catch (const calc::LocaleError& error) {
        // Static, so later calls fall back without warning again.
        static bool warned = false;
        if (!warned) {
            warned = true;
            qWarning("quintell: %s Amounts are shown without regional formatting.", error.what());
        }
        return calc::moneyFormatFromLocale("C");
    }
}
