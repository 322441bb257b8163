// calc's own rule for each row of a file of "n,hours,sales" lines (after a header): prints
// "n,bonus" with the exact amount, or "n,refused" where a step overflows. The reference the
// command-line program is checked against.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "calc/calc.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: cli_rule_reference FILE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const std::size_t first = line.find(',');
        const std::size_t second = line.find(',', first + 1);
        const std::string n = line.substr(0, first);
        try {
            const auto hours = calc::hoursFromText(line.substr(first + 1, second - first - 1));
            const calc::Currency sales = calc::salesFromText(line.substr(second + 1));
            const std::int64_t units = calc::bonus(hours, sales).units();
            const std::uint64_t magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units)
                                                      : static_cast<std::uint64_t>(units);
            std::printf("%s,%s%llu.%04llu\n", n.c_str(), units < 0 ? "-" : "",
                        static_cast<unsigned long long>(magnitude / 10000),
                        static_cast<unsigned long long>(magnitude % 10000));
        } catch (const calc::OverflowError&) {
            std::printf("%s,refused\n", n.c_str());
        }
    }
}
