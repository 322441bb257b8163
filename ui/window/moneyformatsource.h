#pragma once

#include "calc/money_writer.h"

// The writer of the bonus as money text in the conventions of the user's environment (LC_ALL,
// LC_MONETARY, LANG), built at the first call from the conventions then in force and kept for the
// run: a running program's environment does not change. Where the environment names a locale
// this system does not have, the C library's own rule applies: the "C" conventions, with one
// warning on standard error. For the window's thread only.
const calc::MoneyWriter& userBonusWriter();
