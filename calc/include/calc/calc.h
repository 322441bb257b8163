#pragma once

// The bonus calculation: the Currency type and its operations, the number-reading rule, the hours
// rule, the bonus rule, the money text and the regional conventions it follows. The calculation
// needs only the C++ standard library; reading a locale's conventions (money_locale.h) also uses
// POSIX (newlocale, nl_langinfo_l, iconv) and the GNU C library's items for the monetary
// category.

#include "calc/bonus.h"
#include "calc/currency.h"
#include "calc/figure_reading.h"
#include "calc/hours.h"
#include "calc/money_elision.h"
#include "calc/money_format.h"
#include "calc/money_locale.h"
#include "calc/money_text.h"
#include "calc/money_writer.h"
#include "calc/number_text.h"
