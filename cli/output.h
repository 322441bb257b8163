#pragma once

// Where the records go: standard output, or a file written beside OUT and renamed over it only
// once every record is in it. Records are kept in a buffer and written whole, so a reader of
// standard output never sees part of one, and a failed run leaves OUT as it was.

#include <cstddef>
#include <string>
#include <vector>

namespace cli {

class Output {
public:
    // Standard output.
    Output();
    // A new file beside `path` (in its folder, named after it), made now. Throws IoError.
    explicit Output(const std::string& path);
    ~Output(); // removes the file beside OUT unless commit() succeeded
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Room for `size` more bytes, at the end of what is held; write them and call added().
    // Writes out what the buffer holds first where it would not fit. Throws IoError.
    [[nodiscard]] char* room(std::size_t size);
    void added(std::size_t size) noexcept { used_ += size; }
    // Marks the end of a record: what has been added since is a whole one. Writes the buffer out
    // once it is full. Throws IoError.
    void endRecord() {
        whole_ = used_;
        if (used_ >= flushAt) {
            writeOut();
        }
    }
    // Forgets what was added since the last record's end.
    void dropPartial() noexcept { used_ = whole_; }

    // Writes every whole record out, and for a file, makes it OUT. Throws IoError.
    void commit();
    [[nodiscard]] bool isStandardOutput() const noexcept { return path_.empty(); }
    // For messages: "standard output" or OUT.
    [[nodiscard]] std::string name() const;

private:
    static constexpr std::size_t flushAt = std::size_t{1} << 20;
    void writeOut();

    int fd_ = 1;
    std::string path_;   // OUT; empty for standard output
    std::string beside_; // the file beside OUT while it is written
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    std::size_t whole_ = 0;
};

// An input or output error, worded for the user; the run ends with status 2.
struct IoError {
    std::string message;
};

} // namespace cli
