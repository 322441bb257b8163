#pragma once

#include "calc/money_writer.h"

namespace cli {

// The writer of the bonus text as the window writes it, by the user's monetary conventions
// (LC_ALL, LC_MONETARY, LANG). Where they name a locale the system does not have, the text
// follows the C locale, with one warning on standard error.
[[nodiscard]] calc::MoneyWriter userBonusWriter();

} // namespace cli
