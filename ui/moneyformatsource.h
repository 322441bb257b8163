#pragma once

#include "calc/money_format.h"

// The money conventions of the user's environment (LC_ALL, LC_MONETARY, LANG), read when a bonus
// text is made. Where the environment names a locale this system does not have, the C library's
// own rule applies: the "C" conventions, with one warning on standard error.
calc::MoneyFormat userMoneyFormat();
