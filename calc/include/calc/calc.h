#pragma once

// The bonus calculation: the Currency type and its operations, the number-reading rule, the hours
// rule, the bonus rule and the money text. Needs nothing beyond the C++ and C standard libraries.

#include "calc/bonus.h"
#include "calc/currency.h"
#include "calc/hours.h"
#include "calc/money_elision.h"
#include "calc/money_format.h"
#include "calc/money_writer.h"
#include "calc/number_text.h"
