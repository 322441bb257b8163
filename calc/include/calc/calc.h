#pragma once

// The bonus calculation: the Currency type and its operations, the number-reading rule, the bonus
// rule and the money text. Needs nothing beyond the C++ standard library and the C library.

#include "calc/bonus.h"
#include "calc/currency.h"
#include "calc/money_format.h"
#include "calc/number_text.h"
