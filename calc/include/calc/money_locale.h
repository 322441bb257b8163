#pragma once

#include <stdexcept>
#include <string>

#include "calc/money_format.h"

namespace calc {

class LocaleError : public std::runtime_error {
public:
    explicit LocaleError(const std::string& message) : std::runtime_error(message) {}
};

// The monetary conventions of the named locale ("de_DE.UTF-8", "C", ...), converted to UTF-8 from
// the locale's own codeset. The empty name means the user's own, as the C library resolves it from
// LC_ALL, LC_MONETARY and LANG. Reads the locale data without touching any global or thread
// locale. Throws LocaleError for a locale the system does not have. Built on POSIX (newlocale,
// nl_langinfo_l, iconv) and the GNU C library's items for the monetary category.
[[nodiscard]] MoneyFormat moneyFormatFromLocale(const std::string& name);

} // namespace calc
