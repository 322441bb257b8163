#include "memoryfile.h"

#include <cerrno>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

MemoryFile::MemoryFile(const QByteArray& data) {
    const int fd = memfd_create("quintell-document", MFD_CLOEXEC);
    qsizetype done = 0;
    while (fd >= 0 && done < data.size()) {
        const ssize_t wrote =
            write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (wrote > 0) {
            done += wrote;
        } else if (wrote == 0) {
            errno = ENOSPC; // a file in memory that takes nothing more is as full as a disk
            break;
        } else if (errno != EINTR) {
            break;
        }
    }
    if (fd >= 0 && done == data.size() && lseek(fd, 0, SEEK_SET) == 0) {
        fd_ = fd;
        return;
    }
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    if (fd >= 0) {
        close(fd);
    }
}

MemoryFile::~MemoryFile() {
    if (fd_ >= 0) {
        close(fd_);
    }
}
