// The bonus the plain C++ way, as the comparator of the payroll benchmark: each line read with
// getline, the last two fields taken with strtod, the bonus in doubles (sales * 0.02 * hours /
// 160, rounded to four places with std::round) and written with printf. Not the program's rule.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main() {
    char* line = nullptr;
    std::size_t capacity = 0;
    ssize_t length = getline(&line, &capacity, stdin);
    if (length <= 0) {
        return 1;
    }
    line[length - 1] = '\0';
    std::printf("%s,bonus\n", line);
    while ((length = getline(&line, &capacity, stdin)) > 0) {
        if (line[length - 1] == '\n') {
            line[--length] = '\0';
        }
        char* salesAt = std::strrchr(line, ',');
        *salesAt = '\0';
        char* hoursAt = std::strrchr(line, ',');
        const double hours = std::strtod(hoursAt + 1, nullptr);
        const double sales = std::strtod(salesAt + 1, nullptr);
        *salesAt = ',';
        const double bonus = std::round(sales * 0.02 * hours / 160.0 * 10000.0) / 10000.0;
        std::printf("%s,%.4f\n", line, bonus);
    }
    std::free(line);
}
