// quintell-calc: the bonus for one employee, or for every row of a payroll file, by the same
// rule and in the same words as the window, without a display.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "batch.h"
#include "calc/bonus.h"
#include "calc/figure_reading.h"
#include "calc/hours.h"
#include "figure_words.h"
#include "messages.h"
#include "output.h"
#include "user_money.h"
#include "utf8.h"

namespace {

// The same statuses as runBatch gives, so main can return its result unchanged.
constexpr int exitBadData = 1;
// Covers failed input and output as well as a wrong command line.
constexpr int exitUsage = 2;

// Thrown while the command line is parsed and caught in main, which adds the hint about --help to
// the message.
struct UsageError {
    std::string message;
};

// What the command line asked for. The `Given` flags tell an option that was left out from one
// with an empty or default value: "--hours=" sets hoursGiven, so it is refused later as an empty
// figure and not as a missing option.
struct Options {
    bool help = false;
    bool version = false;
    bool csv = false;
    bool decimal = false;
    std::string hours;
    std::string sales;
    bool hoursGiven = false;
    bool salesGiven = false;
    std::string output;
    bool outputGiven = false;
    bool delimiterGiven = false;
    bool columnGiven = false;
    // Has no flag of its own: empty stands for no file, which with --csv means standard input.
    std::string fileGiven;
    // Options for the payroll file, except that decimalComma also governs how a single --hours and
    // --sales are read.
    cli::BatchOptions batch;
};

// Only the usage lines go through format, to fill in the program's name. The rest is added as
// plain text because its "2 % of" would be taken for a conversion.
void printHelp() {
    std::string text = cli::format(_("Usage: %s --hours HOURS --sales SALES [--decimal]\n"
                                     "   or: %s --csv [FILE|-] [-o OUT] [OPTION]...\n"),
                                   "quintell-calc", "quintell-calc");
    text += "\n";
    // xgettext:no-c-format
    text += _("Works out an employee's bonus: 2 % of the store's sales, times the hours worked "
              "over 160.\n"
              "\n"
              "One employee:\n"
              "  --hours HOURS        the hours worked\n"
              "  --sales SALES        the store's sales\n"
              "  --decimal            the exact bonus, four decimals after a period, instead of\n"
              "                       the bonus as money in the user's regional format\n"
              "\n"
              "A payroll file, in CSV, with a header naming its columns:\n"
              "  --csv [FILE|-]       read FILE, or standard input, and write it with a bonus\n"
              "                       column, the exact bonus, after each row\n"
              "  -o, --output OUT     write to OUT, replaced only when every row is done,\n"
              "                       instead of standard output\n"
              "  --money              a bonus_text column too: the bonus as money\n"
              "  --hours-column NAME  the column of the hours (default: hours)\n"
              "  --sales-column NAME  the column of the sales (default: sales)\n"
              "  --delimiter CHAR     the character between fields (default: ,)\n"
              "  --decimal-comma      figures with a comma before their decimals, 12345,67\n"
              "  --keep-going         report every bad row, and write the good ones\n"
              "  --check              report every bad row, and write nothing\n"
              "  --progress           show progress on standard error, also where it is not a\n"
              "                       terminal\n"
              "\n"
              "  -h, --help           show this help and exit\n"
              "      --version        show the version and exit\n"
              "\n"
              "A figure must be read whole by the program's reading rule: blanks are dropped,\n"
              "the period is the decimal point, and \"12,345.67\", \"$5\" or an empty field are\n"
              "errors.\n"
              "\n"
              "Exit status: 0 when every row is done, 1 for bad data, 2 for a usage, input or\n"
              "output error.\n");
    // Written with fputs, not as a printf format, for the sake of that same percent sign. A failed
    // write shows up when main flushes the stream.
    std::fputs(text.c_str(), stdout);
}

// The value of an option: after "=" in the same argument, or the next argument.
std::string valueOf(std::string_view name, std::string_view inlineValue, bool hasInline, int argc,
                    char** argv, int& i) {
    // `hasInline` and not an empty `inlineValue` decides, so "--hours=" gives an empty value and
    // does not swallow the next argument.
    if (hasInline) {
        return std::string(inlineValue);
    }
    if (i + 1 >= argc) {
        throw UsageError{cli::format(_("option %s needs a value"), std::string(name).c_str())};
    }
    // Moves the caller's loop index on, so that the value is not parsed again as an argument. It
    // is taken even if it starts with "-", which lets "--sales -5" give a negative figure.
    return argv[++i];
}

// Reads the arguments from left to right, then checks which options go together, so their order
// does not matter to those checks. A value option given twice keeps the last value. Throws
// UsageError at the first problem.
Options parse(int argc, char** argv) {
    Options options;
    bool onlyFiles = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A lone "-" is a file name, standard input, and not an option. The test for an empty
        // argument must come before argument[0], which an empty view does not have.
        if (onlyFiles || argument == "-" || argument.empty() || argument[0] != '-') {
            if (!options.fileGiven.empty()) {
                throw UsageError{cli::format(_("more than one input file: %s and %s"),
                                             options.fileGiven.c_str(), argv[i])};
            }
            options.fileGiven = argv[i];
            continue;
        }
        if (argument == "--") {
            // What follows "--" is a file name even if it starts with "-".
            onlyFiles = true;
            continue;
        }
        std::string_view name = argument;
        std::string_view inlineValue;
        bool hasInline = false;
        if (argument.starts_with("--")) {
            // Splits at the first "=", so the value may itself contain one: "--hours-column=a=b"
            // names the column "a=b".
            if (const auto equals = argument.find('='); equals != std::string_view::npos) {
                name = argument.substr(0, equals);
                inlineValue = argument.substr(equals + 1);
                hasInline = true;
            }
        } else if (argument.size() > 2) { // -oOUT
            // The rest of a short option is its value, so short flags cannot be joined: "-hx" is
            // -h with the value "x", which `flag` refuses.
            name = argument.substr(0, 2);
            inlineValue = argument.substr(2);
            hasInline = true;
        }
        // Refuses "--csv=pay.csv" instead of dropping the name; the file has to be an argument of
        // its own.
        const auto flag = [&](bool& field) {
            if (hasInline) {
                throw UsageError{
                    cli::format(_("option %s takes no value"), std::string(name).c_str())};
            }
            field = true;
        };
        // Called only in the branches that take a value, and once in each, because a call may use
        // up the next argument. After a flag such as --csv the next argument is left for the loop
        // to read as the file.
        const auto value = [&] { return valueOf(name, inlineValue, hasInline, argc, argv, i); };
        if (name == "-h" || name == "--help") {
            flag(options.help);
        } else if (name == "--version") {
            flag(options.version);
        } else if (name == "--csv") {
            flag(options.csv);
        } else if (name == "--decimal") {
            flag(options.decimal);
        } else if (name == "--money") {
            flag(options.batch.money);
        } else if (name == "--decimal-comma") {
            flag(options.batch.decimalComma);
        } else if (name == "--keep-going") {
            flag(options.batch.keepGoing);
        } else if (name == "--check") {
            flag(options.batch.check);
        } else if (name == "--progress") {
            flag(options.batch.progress);
        } else if (name == "--hours") {
            options.hours = value();
            options.hoursGiven = true;
        } else if (name == "--sales") {
            options.sales = value();
            options.salesGiven = true;
        } else if (name == "-o" || name == "--output") {
            options.output = value();
            options.outputGiven = true;
            // Stops an empty name here, before main would try to open it as the output.
            if (options.output.empty()) {
                throw UsageError{
                    cli::format(_("option %s needs a value"), std::string(name).c_str())};
            }
        } else if (name == "--hours-column" || name == "--sales-column") {
            (name == "--hours-column" ? options.batch.hoursColumn : options.batch.salesColumn) =
                value();
            options.columnGiven = true;
        } else if (name == "--delimiter") {
            const std::string delimiter = value();
            // The size is in bytes, so a character that takes several in UTF-8 is refused, as is
            // an empty value. A quote or a line end already has its own meaning in CSV and could
            // not separate fields.
            if (delimiter.size() != 1 || delimiter == "\"" || delimiter == "\r" ||
                delimiter == "\n") {
                throw UsageError{cli::format(
                    _("option %s: \"%s\" is not one character other than a quote or a line end"),
                    "--delimiter", delimiter.c_str())};
            }
            options.batch.delimiter = delimiter[0];
            options.delimiterGiven = true;
        } else {
            throw UsageError{cli::format(_("unknown option %s"), std::string(name).c_str())};
        }
    }
    // Help and version win over the checks on combinations, so "--help --decimal" shows the help.
    // An unknown option anywhere on the line has already thrown by now.
    if (options.help || options.version) {
        return options;
    }
    // `refuse` and `needs` both leave by throwing, so no code after a call to them runs.
    const auto refuse = [](const char* option, const char* other) {
        throw UsageError{cli::format(_("option %s cannot be used with %s"), option, other)};
    };
    const auto needs = [](const char* option, const char* other) {
        throw UsageError{cli::format(_("option %s needs %s"), option, other)};
    };
    if (options.csv) {
        if (options.hoursGiven) {
            refuse("--hours", "--csv");
        }
        if (options.salesGiven) {
            refuse("--sales", "--csv");
        }
        if (options.decimal) {
            refuse("--decimal", "--csv");
        }
        // A check writes nothing, and main then opens no output at all, so an output name would be
        // silently ignored.
        if (options.batch.check && options.outputGiven) {
            refuse("--output", "--check");
        }
        // Both report every bad row, but one writes the good rows and the other writes nothing.
        if (options.batch.check && options.batch.keepGoing) {
            refuse("--keep-going", "--check");
        }
        options.batch.input = options.fileGiven.empty() ? "-" : options.fileGiven;
        return options;
    }
    if (!options.fileGiven.empty()) {
        needs(options.fileGiven.c_str(), "--csv");
    }
    // Options that mean something only for a file; the first one given, in this order, is
    // reported. --decimal-comma is absent because readOption uses it for a single employee too.
    for (const auto& [given, option] : {std::pair{options.outputGiven, "--output"},
                                        {options.batch.money, "--money"},
                                        {options.delimiterGiven, "--delimiter"},
                                        {options.columnGiven, "--hours-column"},
                                        {options.batch.keepGoing, "--keep-going"},
                                        {options.batch.check, "--check"},
                                        {options.batch.progress, "--progress"}}) {
        if (given) {
            needs(option, "--csv");
        }
    }
    if (!options.hoursGiven && !options.salesGiven) {
        throw UsageError{_("give --hours and --sales for one employee, or --csv for a file")};
    }
    // At least one of the two was given, so a missing one here means the other stands alone, and
    // the message names the one present first.
    if (!options.hoursGiven) {
        needs("--sales", "--hours");
    }
    if (!options.salesGiven) {
        needs("--hours", "--sales");
    }
    return options;
}

// One employee's figure from an option; reports it and gives false where it is not one.
bool readOption(const char* option, const std::string& text, bool decimalComma,
                calc::FigureReading& reading) {
    // The swap is done on a copy, as the error must quote the text as the user typed it.
    std::string figure = text;
    if (decimalComma) {
        for (char& c : figure) {
            // Swaps both ways, so a period cannot pass for a decimal point: "12345,67" becomes
            // "12345.67" and reads whole, while "12.345,67" becomes "12,345.67" and stops at the
            // comma.
            c = c == ',' ? '.' : c == '.' ? ',' : c;
        }
    }
    reading = calc::readFigure(figure);
    if (reading.whole()) {
        return true;
    }
    cli::complain(cli::format("%s: ", option) + cli::notReadWhole(text, reading, decimalComma));
    return false;
}

// Checks the encoding, reads both figures, brings them into range, works out the bonus and prints
// it. Each stage relies on the one before, and any failure is reported and gives exitBadData
// without a line on standard output.
int onePair(const Options& options) {
    for (const auto& [option, text] :
         {std::pair{"--hours", &options.hours}, {"--sales", &options.sales}}) {
        // Must come first: the later messages quote the text, and `quoted` expects valid UTF-8.
        // For the same reason this message names only the option.
        if (!cli::validUtf8(*text)) {
            cli::complain(cli::format(_("option %s: the text is not valid UTF-8"), option));
            return exitBadData;
        }
    }
    calc::FigureReading hoursRead;
    calc::FigureReading salesRead;
    const bool hoursGood =
        readOption("--hours", options.hours, options.batch.decimalComma, hoursRead);
    // Read even if the hours were refused, so that a user with two bad figures sees both errors in
    // one run.
    const bool salesGood =
        readOption("--sales", options.sales, options.batch.decimalComma, salesRead);
    if (!hoursGood || !salesGood) {
        return exitBadData;
    }
    std::int16_t hours = 0;
    calc::Currency sales;
    try {
        // A figure read whole can still be too large: the hours must round to fit 16 bits, so
        // 40000 is refused here.
        hours = calc::hoursFromReading(hoursRead);
    } catch (const calc::OverflowError&) {
        cli::complain("--hours: " + cli::outOfRange(options.hours, calc::OverflowSubject::Hours));
        return exitBadData;
    }
    try {
        sales = calc::salesFromReading(salesRead);
    } catch (const calc::OverflowError&) {
        cli::complain("--sales: " + cli::outOfRange(options.sales, calc::OverflowSubject::Sales));
        return exitBadData;
    }
    calc::Currency bonus;
    try {
        // Hours and sales that are each in range can still give a bonus outside the money range,
        // hence a third message quoting both.
        bonus = calc::bonus(hours, sales);
    } catch (const calc::OverflowError&) {
        cli::complain(cli::bonusOutOfRange(options.hours, options.sales));
        return exitBadData;
    }
    std::string line;
    if (options.decimal) {
        char buffer[32];
        // The text is bounded by the end pointer returned, as the buffer holds no terminating
        // null. 32 bytes leave room above the 21 the writer may need.
        line.assign(buffer, cli::writeExactAmount(buffer, bonus));
    } else {
        line = cli::userBonusWriter().text(bonus);
    }
    line += '\n';
    // fwrite may only fill the stream's buffer, so the flush is what brings out an error such as a
    // full disk while the exit status can still report it.
    if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() ||
        std::fflush(stdout) != 0) {
        cli::complain(cli::format(_("cannot write %s: %s"), _("standard output"),
                                  cli::systemError(errno).c_str()));
        return exitUsage;
    }
    return 0;
}

} // namespace

// Parses, then answers help or version, works out one employee, or runs a file. Problems found
// further in are reported where they arise and come back as an exit status; UsageError and IoError
// are turned into messages and status 2 here.
int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const UsageError& error) {
        cli::complain(error.message);
        const std::string hint =
            cli::format(_("Try '%s --help' for more information."), "quintell-calc") + "\n";
        std::fputs(hint.c_str(), stderr);
        return exitUsage;
    }
    if (options.help || options.version) {
        if (options.help) {
            printHelp();
        } else {
            std::fputs("quintell-calc (Quintell) " QUINTELL_VERSION "\n", stdout);
        }
        if (std::fflush(stdout) != 0) {
            cli::complain(cli::format(_("cannot write %s: %s"), _("standard output"),
                                      cli::systemError(errno).c_str()));
            return exitUsage;
        }
        return 0;
    }
    try {
        if (!options.csv) {
            return onePair(options);
        }
        if (options.batch.check) {
            // No Output is made for a check, so no file is opened or replaced; runBatch gets a
            // null pointer in its place.
            return cli::runBatch(options.batch, nullptr);
        }
        // The optional lets either constructor be chosen at run time, for a named file or for
        // standard output, and keeps the object alive until runBatch has returned. It is built
        // inside the try block so that an IoError from opening it is reported as well.
        std::optional<cli::Output> output;
        if (options.outputGiven) {
            output.emplace(options.output);
        } else {
            output.emplace();
        }
        return cli::runBatch(options.batch, &*output);
    } catch (const cli::IoError& error) {
        cli::complain(error.message);
        return exitUsage;
    }
}
