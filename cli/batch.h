#pragma once

// A payroll file in, the same file with each row's bonus out: CSV as RFC 4180 has it, read in
// fixed buffers as it streams, so a file of any size runs in the same memory.

#include <string>

#include "output.h"

namespace cli {

struct BatchOptions {
    std::string input; // a file's name, or "-" for standard input
    std::string hoursColumn = "hours";
    std::string salesColumn = "sales";
    char delimiter = ',';
    bool decimalComma = false; // figures with a comma before their decimals, and no period
    bool money = false;        // a bonus_text column after bonus
    bool keepGoing = false;    // every bad row reported, the good ones written
    bool check = false;        // every bad row reported, nothing written
    bool progress = false;     // progress shown whether or not standard error is a terminal
};

// Runs the batch and gives the exit status: 0 every row done, 1 bad data, 2 an input, output or
// header error (reported on standard error). Writes to `output` unless checking; commits it
// where the run gives 0, or gives 1 with keepGoing.
[[nodiscard]] int runBatch(const BatchOptions& options, Output* output);

} // namespace cli
