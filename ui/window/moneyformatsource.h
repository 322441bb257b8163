#pragma once

#include <string>

#include "calc/currency.h"

// The bonus as money text in the conventions of the user's environment (LC_ALL, LC_MONETARY,
// LANG). The conventions are read at the first call and a writer is built from them once; a later
// call reads them again only where those variables have changed. Where the environment names a
// locale this system does not have, the C library's own rule applies: the "C" conventions, with
// one warning on standard error. For the window's thread only.
std::string userBonusText(calc::Currency bonus);
