#include "window/moneyformatsource.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include <QtGlobal>

#include "calc/bonus.h"
#include "calc/money_locale.h"
#include "calc/money_writer.h"

namespace {

// The variables the C library resolves the money conventions from, and what they held.
constexpr std::array<const char*, 3> conventionVariables{"LC_ALL", "LC_MONETARY", "LANG"};
using Environment = std::array<std::optional<std::string>, conventionVariables.size()>;

Environment currentEnvironment() {
    Environment environment;
    for (std::size_t i = 0; i < conventionVariables.size(); ++i) {
        if (const char* value = std::getenv(conventionVariables[i])) {
            environment[i] = value;
        }
    }
    return environment;
}

bool environmentIs(const Environment& environment) {
    for (std::size_t i = 0; i < conventionVariables.size(); ++i) {
        const char* value = std::getenv(conventionVariables[i]);
        if (value == nullptr ? environment[i].has_value()
                             : !environment[i].has_value() || *environment[i] != value) {
            return false;
        }
    }
    return true;
}

calc::MoneyFormat userMoneyFormat() {
    try {
        return calc::moneyFormatFromLocale("");
    } catch (const calc::LocaleError& error) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            qWarning("quintell: %s Amounts are shown without regional formatting.", error.what());
        }
        return calc::moneyFormatFromLocale("C");
    }
}

struct UserWriter {
    Environment environment;
    calc::MoneyWriter writer;
};

} // namespace

std::string userBonusText(calc::Currency bonus) {
    static std::optional<UserWriter> user;
    if (!user || !environmentIs(user->environment)) {
        Environment environment = currentEnvironment();
        user.emplace(UserWriter{std::move(environment),
                                calc::MoneyWriter(userMoneyFormat(), calc::bonusTextOptions)});
    }
    return user->writer.text(bonus);
}
