#include "batch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "calc/bonus.h"
#include "calc/figure_reading.h"
#include "calc/hours.h"
#include "calc/money_writer.h"
#include "figure_words.h"
#include "messages.h"
#include "scan.h"
#include "user_money.h"
#include "utf8.h"

namespace cli {
namespace {

// The buffer a read fills; a record longer than it grows it up to the longest record taken.
constexpr std::size_t readSize = std::size_t{1} << 20;
constexpr std::size_t longestRecordMiB = 4;
constexpr std::size_t longestRecord = longestRecordMiB << 20;

using Byte = unsigned char;

// A field of the record being read: its bytes as they stand in the file, quotes included, and
// where it starts.
struct Field {
    const Byte* begin;
    const Byte* end;
    long line;
    bool quoted;
};

enum class Parse { Record, NeedMore, TooLong };

// What went wrong in a record's CSV, where.
struct SyntaxError {
    long line = 0;
    std::size_t column = 0;        // counted from 0
    const char* english = nullptr; // untranslated, for _() at the point of reporting
};

class Input {
public:
    explicit Input(const std::string& name) : name_(name == "-" ? "<stdin>" : name) {
        if (name != "-") {
            fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd_ < 0) {
                throw IoError{
                    format(_("cannot open %s: %s"), name.c_str(), systemError(errno).c_str())};
            }
            struct stat status {};
            if (::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) {
                size_ = status.st_size;
            }
            if (::fstat(fd_, &status) == 0 && S_ISDIR(status.st_mode)) {
                throw IoError{
                    format(_("cannot read %s: %s"), name.c_str(), systemError(EISDIR).c_str())};
            }
            posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
        }
        resize(readSize);
    }
    ~Input() {
        if (fd_ > 0) {
            ::close(fd_);
        }
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Keeps the bytes from `from` on, and reads more after them. False where the record at
    // `from` fills the longest buffer taken.
    bool refill(std::size_t from) {
        const std::size_t kept = filled_ - from;
        if (from > 0) {
            std::memmove(buffer_.data(), buffer_.data() + from, kept);
            consumed_ += static_cast<long long>(from);
        }
        filled_ = kept;
        if (filled_ + readSize / 2 > capacity_) {
            if (capacity_ >= longestRecord) {
                return false;
            }
            resize(std::min(capacity_ * 2, longestRecord));
        }
        while (filled_ < capacity_) {
            const ssize_t got = ::read(fd_, buffer_.data() + filled_, capacity_ - filled_);
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throw IoError{
                    format(_("cannot read %s: %s"), name_.c_str(), systemError(errno).c_str())};
            }
            if (got == 0) {
                ended_ = true;
                break;
            }
            filled_ += static_cast<std::size_t>(got);
            if (filled_ >= kept + readSize / 2) {
                break;
            }
        }
        return true;
    }

    [[nodiscard]] const Byte* data() const { return buffer_.data(); }
    [[nodiscard]] std::size_t filled() const { return filled_; }
    [[nodiscard]] bool ended() const { return ended_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] long long consumed(std::size_t at) const {
        return consumed_ + static_cast<long long>(at);
    }
    [[nodiscard]] long long size() const { return size_; }

private:
    // The scans read a little past what was read.
    void resize(std::size_t capacity) {
        capacity_ = capacity;
        buffer_.resize(capacity + scanSlack);
    }

    std::string name_;
    int fd_ = 0;
    std::vector<Byte> buffer_;
    std::size_t capacity_ = 0;
    std::size_t filled_ = 0;
    long long consumed_ = 0;
    long long size_ = -1;
    bool ended_ = false;
};

// Reads records from the input's buffer.
class RecordReader {
public:
    RecordReader(Input& input, char delimiter)
        : input_(input), scanner_(delimiter), delimiter_(Byte(delimiter)) {}

    // Reads the next record into fields(); false at the end of the input. The record's bytes
    // without its line end are [recordBegin(), contentEnd()), its line end [contentEnd(),
    // recordEnd()).
    bool next() {
        for (;;) {
            if (pos_ == input_.filled() && input_.ended()) {
                return false;
            }
            const long line = line_;
            const Parse parse = pos_ == input_.filled() ? Parse::NeedMore : parseRecord();
            if (parse == Parse::Record) {
                return true;
            }
            line_ = line;
            if (parse == Parse::NeedMore && !input_.ended()) {
                const std::size_t from = pos_;
                if (!input_.refill(from)) {
                    tooLong_ = true;
                    return false;
                }
                if (first_) {
                    first_ = false;
                    // A byte order mark is no part of the first field.
                    if (input_.filled() >= 3 &&
                        std::memcmp(input_.data(), "\xEF\xBB\xBF", 3) == 0) {
                        pos_ = 3;
                        continue;
                    }
                }
                pos_ = 0;
                continue;
            }
            // The input ended inside a record: parseRecord took what there was.
            return true;
        }
    }

    [[nodiscard]] std::size_t fieldCount() const { return count_; }
    [[nodiscard]] const Field& field(std::size_t i) const { return fields_[i]; }
    [[nodiscard]] const Byte* recordBegin() const { return recordBegin_; }
    [[nodiscard]] const Byte* contentEnd() const { return contentEnd_; }
    [[nodiscard]] const Byte* recordEnd() const { return input_.data() + pos_; }
    [[nodiscard]] long line() const { return recordLine_; }
    [[nodiscard]] const std::optional<SyntaxError>& error() const { return error_; }
    [[nodiscard]] bool tooLong() const { return tooLong_; }
    [[nodiscard]] long long consumed() const { return input_.consumed(pos_); }

private:
    void fail(long line, const char* english) {
        if (!error_) {
            error_ = SyntaxError{line, count_, english};
        }
    }

    // Passes a UTF-8 sequence; false where the buffer ends inside it.
    bool passUtf8(const Byte*& p, const Byte* end, long line) {
        const int length = utf8Length(p, end);
        if (length < 0) {
            if (!input_.ended()) {
                return false;
            }
            fail(line, N_("the text is not valid UTF-8"));
            p = end;
            return true;
        }
        if (length == 0) {
            fail(line, N_("the text is not valid UTF-8"));
            ++p;
            return true;
        }
        p += length;
        return true;
    }

    // Fast layer, for the usual record (bench payroll): one line of ASCII fields, some quoted
    // (with delimiters or doubled quotes inside), ended by a line feed within the buffer. The
    // bytes that matter are found as the bits of whole blocks, so finding one field's end does
    // not wait on the field before. Gives false, having changed nothing the caller reads, for
    // anything else (a carriage return, a byte of 0x80 or more, a line feed in quotes, a stray
    // quote, the buffer's end), which parseRecord then reads from the record's start.
    bool fastRecord() {
        const Byte* const base = input_.data();
        const Byte* const end = base + input_.filled();
        const Byte* const begin = base + pos_;
        const Byte* fieldStart = begin;
        const Byte* block = begin;
        const Byte* skip = begin;     // a bit before it is the second of a doubled quote
        const Byte* closed = nullptr; // just after a quoted field's closing quote
        bool inQuotes = false;
        std::size_t count = 0;
        unsigned mask = scanner_.blockMask(block);
        for (;;) {
            while (mask == 0) {
                block += 16;
                if (block >= end) {
                    return false;
                }
                mask = scanner_.blockMask(block);
            }
            const Byte* const q = block + __builtin_ctz(mask);
            mask &= mask - 1;
            if (q >= end) {
                return false;
            }
            if (q < skip) {
                continue;
            }
            const Byte c = *q;
            if (inQuotes) {
                if (c == '"') {
                    if (q + 1 < end && q[1] == '"') {
                        skip = q + 2;
                    } else {
                        inQuotes = false;
                        closed = q + 1;
                    }
                } else if (c != delimiter_) {
                    return false;
                }
                continue;
            }
            if (c == '"' && q == fieldStart) {
                inQuotes = true;
                continue;
            }
            if ((c != delimiter_ && c != '\n') || (closed != nullptr && q != closed)) {
                return false;
            }
            if (count == fields_.size()) {
                fields_.resize(count + 8);
            }
            Field& field = fields_[count++];
            field.begin = fieldStart;
            field.end = q;
            field.line = line_;
            field.quoted = closed != nullptr;
            closed = nullptr;
            fieldStart = q + 1;
            if (c == '\n') {
                count_ = count;
                error_.reset();
                recordBegin_ = begin;
                recordLine_ = line_;
                contentEnd_ = q;
                pos_ = static_cast<std::size_t>(q + 1 - base);
                ++line_;
                return true;
            }
        }
    }

    Parse parseRecord() {
        if (fastRecord()) {
            return Parse::Record;
        }
        const Byte* const base = input_.data();
        const Byte* const end = base + input_.filled();
        const Byte* p = base + pos_;
        const bool ended = input_.ended();
        count_ = 0;
        error_.reset();
        recordBegin_ = p;
        recordLine_ = line_;
        for (;;) {
            // Written member by member in place: a field built aside and copied in would be
            // stored in small pieces and loaded whole, which stalls the copy.
            if (count_ == fields_.size()) {
                fields_.resize(count_ + 8);
            }
            Field& field = fields_[count_];
            field.begin = p;
            field.line = line_;
            field.quoted = false;
            if (p != end && *p == '"') {
                field.quoted = true;
                ++p;
                for (;;) {
                    p = Scanner::inQuotes(p, end);
                    if (p == end) {
                        if (!ended) {
                            return Parse::NeedMore;
                        }
                        fail(field.line,
                             N_("a quoted field is not closed before the end of the input"));
                        break;
                    }
                    if (*p == '\n') {
                        ++line_;
                        ++p;
                    } else if (*p >= 0x80) {
                        if (!passUtf8(p, end, line_)) {
                            return Parse::NeedMore;
                        }
                    } else {
                        ++p; // the closing quote, or the first of a doubled one
                        if (p == end && !ended) {
                            return Parse::NeedMore;
                        }
                        if (p == end || *p != '"') {
                            break;
                        }
                        ++p;
                    }
                }
                if (p != end && *p != delimiter_ && *p != '\n' && *p != '\r') {
                    fail(line_, N_("text follows the closing quote of a quoted field"));
                }
            }
            // An unquoted field, or what follows a quoted one up to the delimiter.
            for (;;) {
                p = scanner_.inField(p, end);
                if (p == end) {
                    if (!ended) {
                        return Parse::NeedMore;
                    }
                    break;
                }
                const Byte c = *p;
                if (c == delimiter_ || c == '\n') {
                    break;
                }
                if (c == '\r') {
                    if (p + 1 == end && !ended) {
                        return Parse::NeedMore;
                    }
                    if (p + 1 != end && p[1] == '\n') {
                        break;
                    }
                    ++p; // a carriage return alone is part of the field
                } else if (c == '"') {
                    fail(line_, N_("a quote stands inside a field that does not start with one"));
                    ++p;
                } else if (!passUtf8(p, end, line_)) {
                    return Parse::NeedMore;
                }
            }
            field.end = p;
            ++count_;
            if (p != end && *p == delimiter_) {
                ++p;
                continue;
            }
            contentEnd_ = p;
            if (p != end) {
                p += *p == '\r' ? 2 : 1;
                ++line_;
            }
            pos_ = static_cast<std::size_t>(p - base);
            return Parse::Record;
        }
    }

    Input& input_;
    Scanner scanner_;
    Byte delimiter_;
    std::vector<Field> fields_; // grows to the widest record, never shrinks
    std::size_t count_ = 0;
    std::optional<SyntaxError> error_;
    const Byte* recordBegin_ = nullptr;
    const Byte* contentEnd_ = nullptr;
    std::size_t pos_ = 0;
    long line_ = 1;
    long recordLine_ = 1;
    bool first_ = true;
    bool tooLong_ = false;
};

// A quoted field's text with its doubled quotes made single, in `scratch`.
[[gnu::noinline]] std::string_view undoubled(std::string_view inside, std::string& scratch) {
    scratch.clear();
    for (std::size_t i = 0; i < inside.size(); ++i) {
        scratch += inside[i];
        if (inside[i] == '"' && i + 1 < inside.size() && inside[i + 1] == '"') {
            ++i;
        }
    }
    return scratch;
}

// A field's text without its quotes, doubled quotes made single.
inline std::string_view unquoted(const Field& field, std::string& scratch) {
    const auto* begin = reinterpret_cast<const char*>(field.begin);
    const auto size = static_cast<std::size_t>(field.end - field.begin);
    if (!field.quoted) {
        return {begin, size};
    }
    std::string_view inside(begin + 1, size >= 2 ? size - 2 : 0);
    if (size < 2 || field.end[-1] != '"') { // not closed, or text after the quote
        inside = std::string_view(begin + 1, size - 1);
    }
    if (inside.find('"') == std::string_view::npos) {
        return inside;
    }
    return undoubled(inside, scratch);
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// Shows rows, speed and time left on standard error, on one line that is rewritten.
class Progress {
public:
    Progress(bool forced, long long size)
        : terminal_(::isatty(2) != 0), forced_(forced), enabled_(forced || terminal_), size_(size) {
        start_ = now();
        last_ = start_;
    }
    ~Progress() { finish(); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Shows the progress where it is due; `last`, at the end of a run, where it was asked for.
    void update(unsigned long rows, long long bytes, bool last = false) {
        if (!enabled_) {
            return;
        }
        const double t = now();
        // Unasked, a run that ends within a second needs no progress.
        const bool due = (forced_ || t - start_ >= 1.0) && t - last_ >= (terminal_ ? 0.25 : 1.0);
        if (!due && !(last && forced_)) {
            return;
        }
        last_ = t;
        const double rate = static_cast<double>(bytes) / std::max(t - start_, 1e-6);
        std::string text = format(P_("%lu row", "%lu rows", rows), rows);
        text += ", " + format(_("%.1f MB/s"), rate / 1e6);
        if (size_ > 0 && rate > 0 && !last) {
            const auto left = static_cast<long long>(static_cast<double>(size_ - bytes) / rate);
            const std::string clock = format("%lld:%02lld", left / 60, left % 60);
            text += ", " + format(_("%s left"), clock.c_str());
        }
        text = "quintell-calc: " + text;
        if (terminal_) {
            text = "\r" + text + "\x1b[K";
        } else {
            text += "\n";
        }
        std::fwrite(text.data(), 1, text.size(), stderr);
        shown_ = true;
    }

    // Takes the progress line away, before a message or at the end.
    void finish() {
        if (shown_ && terminal_) {
            std::fputs("\r\x1b[K", stderr);
        }
        shown_ = false;
    }

private:
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

    bool terminal_;
    bool forced_;
    bool enabled_;
    bool shown_ = false;
    long long size_;
    double start_ = 0;
    double last_ = 0;
};

class Batch {
public:
    Batch(const BatchOptions& options, Output* output)
        : options_(options), input_(options.input), reader_(input_, options.delimiter),
          output_(options.check ? nullptr : output), progress_(options.progress, input_.size()) {}

    int run() {
        if (!readHeader()) {
            return status_;
        }
        unsigned long rows = 0;
        while (reader_.next()) {
            ++rows;
            if ((rows & 0xFFFF) == 0) {
                progress_.update(rows, reader_.consumed());
            }
            if (!row()) {
                ++bad_;
                if (!options_.keepGoing && !options_.check) {
                    break;
                }
            }
        }
        if (reader_.tooLong()) {
            ++bad_;
            report(reader_.line(), format(P_("a record is longer than %zu MiB",
                                             "a record is longer than %zu MiB", longestRecordMiB),
                                          longestRecordMiB));
        }
        progress_.update(rows, reader_.consumed(), true);
        progress_.finish();
        if ((options_.keepGoing || options_.check) && bad_ > 0) {
            complain(format(P_("%lu row read", "%lu rows read", rows), rows) + ", " +
                     format(P_("%lu row was bad", "%lu rows were bad", bad_), bad_));
        }
        const int status = bad_ > 0 ? 1 : 0;
        // Standard output keeps the whole records before a bad row; a file takes OUT's name only
        // when every row is done, or with --keep-going every good one.
        if (output_ != nullptr &&
            (status == 0 || options_.keepGoing || output_->isStandardOutput())) {
            output_->commit();
        }
        return status;
    }

private:
    void report(long line, const std::string& message) {
        progress_.finish();
        const std::string text = format("%s:%ld: ", input_.name().c_str(), line) + message + "\n";
        std::fwrite(text.data(), 1, text.size(), stderr);
    }

    std::string columnName(std::size_t index) const {
        return index < names_.size() ? names_[index] : format("%zu", index + 1);
    }

    bool readHeader() {
        if (!reader_.next()) {
            if (reader_.tooLong()) {
                report(1, format(P_("a record is longer than %zu MiB",
                                    "a record is longer than %zu MiB", longestRecordMiB),
                                 longestRecordMiB));
                status_ = 1;
                return false;
            }
            complain(format(_("%s is empty: it has no header naming the columns"),
                            input_.name().c_str()));
            status_ = 2;
            return false;
        }
        if (reader_.error()) {
            report(reader_.error()->line,
                   format(_("column %s: "), format("%zu", reader_.error()->column + 1).c_str()) +
                       _(reader_.error()->english));
            status_ = 1;
            return false;
        }
        std::string scratch;
        for (std::size_t i = 0; i < reader_.fieldCount(); ++i) {
            names_.emplace_back(unquoted(reader_.field(i), scratch));
        }
        const auto find = [this](const std::string& wanted, const char* option,
                                 std::size_t& index) {
            std::optional<std::size_t> found;
            for (std::size_t i = 0; i < names_.size(); ++i) {
                if (!sameName(names_[i], wanted)) {
                    continue;
                }
                if (found) {
                    report(1, format(_("the header names the column \"%s\" twice: columns %zu "
                                       "and %zu"),
                                     wanted.c_str(), *found + 1, i + 1));
                    return false;
                }
                found = i;
            }
            if (!found) {
                report(1, format(_("the header has no column \"%s\" (%s names another one)"),
                                 wanted.c_str(), option));
                return false;
            }
            index = *found;
            return true;
        };
        if (!find(options_.hoursColumn, "--hours-column", hoursIndex_) ||
            !find(options_.salesColumn, "--sales-column", salesIndex_)) {
            status_ = 2;
            return false;
        }
        if (hoursIndex_ == salesIndex_) {
            report(1, format(_("the hours and the sales cannot both be column \"%s\""),
                             names_[hoursIndex_].c_str()));
            status_ = 2;
            return false;
        }
        if (options_.money) {
            moneyWriter_.emplace(userBonusWriter());
        }
        crlf_ = reader_.recordEnd() - reader_.contentEnd() == 2;
        const std::string lineEnd = crlf_ ? "\r\n" : "\n";
        if (output_ != nullptr) {
            const std::size_t content = contentSize();
            std::string added;
            added += options_.delimiter;
            added += "bonus";
            if (options_.money) {
                added += options_.delimiter;
                added += "bonus_text";
            }
            char* at = output_->room(content + added.size() + 2);
            std::memcpy(at, reader_.recordBegin(), content);
            std::memcpy(at + content, added.data(), added.size());
            std::memcpy(at + content + added.size(), lineEnd.data(), lineEnd.size());
            output_->added(content + added.size() + lineEnd.size());
            output_->endRecord();
        }
        return true;
    }

    [[nodiscard]] std::size_t contentSize() const {
        return static_cast<std::size_t>(reader_.contentEnd() - reader_.recordBegin());
    }

    // Reads a figure of the row, which `good` says it is; reports it where it is not. Returned,
    // not written to a parameter: the reading is then built where the caller keeps it.
    calc::FigureReading reading(const Field& field, std::size_t column, std::string_view& text,
                                bool& good) {
        text = unquoted(field, column == hoursIndex_ ? hoursScratch_ : salesScratch_);
        std::string_view figure = text;
        if (options_.decimalComma) {
            swapped_.assign(text);
            for (char& c : swapped_) {
                c = c == ',' ? '.' : c == '.' ? ',' : c;
            }
            figure = swapped_;
        }
        // Blanks around the figure, and among its digits, are the reading rule's to drop.
        calc::FigureReading read = calc::readFigure(figure);
        good = read.whole();
        if (!good) {
            report(field.line, format(_("column %s: "), columnName(column).c_str()) +
                                   notReadWhole(text, read, options_.decimalComma));
        }
        return read;
    }

    bool row() {
        if (const auto& error = reader_.error()) {
            report(error->line,
                   format(_("column %s: "), columnName(error->column).c_str()) + _(error->english));
            return false;
        }
        const std::size_t count = reader_.fieldCount();
        if (count != names_.size()) {
            report(
                reader_.line(),
                format(P_("the record has %zu field", "the record has %zu fields", count), count) +
                    "; " +
                    format(
                        P_("the header has %zu field", "the header has %zu fields", names_.size()),
                        names_.size()));
            return false;
        }
        std::string_view hoursText;
        std::string_view salesText;
        bool hoursGood = false;
        bool salesGood = false;
        const Field& hoursField = reader_.field(hoursIndex_);
        const Field& salesField = reader_.field(salesIndex_);
        const calc::FigureReading hoursRead =
            reading(hoursField, hoursIndex_, hoursText, hoursGood);
        const calc::FigureReading salesRead =
            reading(salesField, salesIndex_, salesText, salesGood);
        if (!hoursGood || !salesGood) {
            return false;
        }
        std::int16_t hours = 0;
        calc::Currency sales;
        try {
            hours = calc::hoursFromReading(hoursRead);
        } catch (const calc::OverflowError&) {
            report(hoursField.line, format(_("column %s: "), columnName(hoursIndex_).c_str()) +
                                        outOfRange(hoursText, calc::OverflowSubject::Hours));
            return false;
        }
        try {
            sales = calc::salesFromReading(salesRead);
        } catch (const calc::OverflowError&) {
            report(salesField.line, format(_("column %s: "), columnName(salesIndex_).c_str()) +
                                        outOfRange(salesText, calc::OverflowSubject::Sales));
            return false;
        }
        calc::Currency bonus;
        try {
            bonus = calc::bonus(hours, sales);
        } catch (const calc::OverflowError&) {
            report(reader_.line(), bonusOutOfRange(hoursText, salesText));
            return false;
        }
        if (output_ != nullptr) {
            write(bonus);
        }
        return true;
    }

    void write(calc::Currency bonus) {
        const Byte* const begin = reader_.recordBegin();
        const std::size_t content = contentSize();
        // A record without a line end (the last) takes the one of the record before it.
        if (reader_.contentEnd() != reader_.recordEnd()) {
            crlf_ = reader_.recordEnd() - reader_.contentEnd() == 2;
        }
        std::string text;
        if (moneyWriter_) {
            text = moneyText(bonus);
        }
        constexpr std::size_t amountAndEnd =
            48; // delimiters, 21 bytes of amount, CR LF, a copy's overrun
        char* const start = output_->room(content + amountAndEnd + text.size());
        char* at = start;
        copyBytes(at, begin, content);
        at += content;
        *at++ = options_.delimiter;
        at = writeExactAmount(at, bonus);
        if (moneyWriter_) {
            *at++ = options_.delimiter;
            std::memcpy(at, text.data(), text.size());
            at += text.size();
        }
        if (crlf_) {
            *at++ = '\r';
        }
        *at++ = '\n';
        output_->added(static_cast<std::size_t>(at - start));
        output_->endRecord();
    }

    // The bonus text, quoted where CSV needs it.
    std::string moneyText(calc::Currency bonus) const {
        std::string text = moneyWriter_->text(bonus);
        if (text.find_first_of(quoteWhere_) == std::string::npos) {
            return text;
        }
        std::string field = "\"";
        for (const char c : text) {
            field += c;
            if (c == '"') {
                field += '"';
            }
        }
        return field + "\"";
    }

    // Copies `size` bytes sixteen at a time: the record's bytes are followed by the input
    // buffer's slack, and the output's room by the bytes asked for beyond them.
    static void copyBytes(char* to, const Byte* from, std::size_t size) noexcept {
        for (std::size_t done = 0; done < size; done += 16) {
            std::memcpy(to + done, from + done, 16);
        }
    }

    const BatchOptions& options_;
    Input input_;
    RecordReader reader_;
    Output* output_;
    Progress progress_;
    std::vector<std::string> names_;
    std::size_t hoursIndex_ = 0;
    std::size_t salesIndex_ = 0;
    std::optional<calc::MoneyWriter> moneyWriter_;
    // The characters that make a field need quotes.
    const std::string quoteWhere_ = std::string{options_.delimiter} + "\"\r\n";
    bool crlf_ = false; // the line end of the last record that had one is CR LF
    std::string hoursScratch_;
    std::string salesScratch_;
    std::string swapped_;
    unsigned long bad_ = 0;
    int status_ = 0;
};

} // namespace

int runBatch(const BatchOptions& options, Output* output) {
    Batch batch(options, output);
    return batch.run();
}

} // namespace cli
