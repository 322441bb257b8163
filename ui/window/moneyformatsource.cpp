/*
 * Combines the locale's money format, or the "C" one if that lookup throws LocaleError, with the
 * bonus text options in one shared writer.
 */
#include "window/moneyformatsource.h"

#include <QtGlobal>

#include "calc/bonus.h"
#include "calc/money_format.h"
#include "calc/money_locale.h"

namespace {

calc::MoneyFormat userMoneyFormat() {
    try {
        return calc::moneyFormatFromLocale("");
    } catch (const calc::LocaleError& error) {
        qWarning("quintell: %s Amounts are shown without regional formatting.", error.what());
        return calc::moneyFormatFromLocale("C");
    }
}

} // namespace

const calc::MoneyWriter& userBonusWriter() {
    // An exception escaping the "C" lookup leaves this unbuilt, so the next call tries again.
    static const calc::MoneyWriter writer(userMoneyFormat(), calc::bonusTextOptions);
    return writer;
}
