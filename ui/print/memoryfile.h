#pragma once

#include <QByteArray>
#include <QString>

// A file that lives in memory only. The document goes to the print service through one, so it
// never has a name on disk and nothing of it is left behind, however the program ends.
class MemoryFile {
public:
    // Holds `data`, to be read from its start; fd() is -1 and error() says why where the file
    // could not be made or filled.
    explicit MemoryFile(const QByteArray& data);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int fd() const { return fd_; }
    const QString& error() const { return error_; }

private:
    int fd_ = -1;
    QString error_;
};
