#include "user_money.h"

#include "calc/bonus.h"
#include "calc/money_locale.h"
#include "messages.h"

namespace cli {

calc::MoneyWriter userBonusWriter() {
    calc::MoneyFormat format;
    try {
        format = calc::moneyFormatFromLocale("");
    } catch (const calc::LocaleError& error) {
        //: The C library's reason the user's locale cannot be used, in English, then this.
        complain(
            cli::format(_("%s Amounts are written without regional formatting."), error.what()));
        format = calc::moneyFormatFromLocale("C");
    }
    return calc::MoneyWriter(format, calc::bonusTextOptions);
}

} // namespace cli
