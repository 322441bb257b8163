#include "output.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "messages.h"

namespace cli {
namespace {

// The file beside OUT, for a signal that ends the run to remove it: a fixed buffer, as a signal
// handler may only call what is safe there (unlink, raise).
char besidePath[4096];
volatile std::sig_atomic_t besideSet = 0;

extern "C" void removeBesideAndDie(int signal) {
    if (besideSet != 0) {
        ::unlink(besidePath);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void removeBesideOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        struct sigaction action {};
        action.sa_handler = removeBesideAndDie;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

} // namespace

Output::Output() {
    buffer_.resize(flushAt + 4096);
}

Output::Output(const std::string& path) : path_(path) {
    buffer_.resize(flushAt + 4096);
    const std::size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string beside = folder + "." + base + ".XXXXXX";
    if (beside.size() >= sizeof besidePath) {
        throw IoError{
            format(_("cannot write %s: %s"), path.c_str(), systemError(ENAMETOOLONG).c_str())};
    }
    fd_ = ::mkstemp(beside.data());
    if (fd_ < 0) {
        throw IoError{format(_("cannot write %s: %s"), path.c_str(), systemError(errno).c_str())};
    }
    beside_ = beside;
    std::memcpy(besidePath, beside_.c_str(), beside_.size() + 1);
    besideSet = 1;
    removeBesideOnSignals();
    // OUT keeps its permissions; a new one gets those the umask leaves of rw-rw-rw-.
    struct stat existing {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd_, mode);
}

Output::~Output() {
    if (!beside_.empty()) {
        ::close(fd_);
        ::unlink(beside_.c_str());
        besideSet = 0;
    }
}

std::string Output::name() const {
    return path_.empty() ? std::string(_("standard output")) : path_;
}

char* Output::room(std::size_t size) {
    if (used_ + size > buffer_.size()) {
        // Only whole records go out; what follows the last one moves to the front.
        writeOut();
        if (used_ + size > buffer_.size()) {
            buffer_.resize(used_ + size);
        }
    }
    return buffer_.data() + used_;
}

void Output::writeOut() {
    const std::size_t keep = used_ - whole_;
    std::size_t done = 0;
    while (done < whole_) {
        const ssize_t written = ::write(fd_, buffer_.data() + done, whole_ - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw IoError{
                format(_("cannot write %s: %s"), name().c_str(), systemError(errno).c_str())};
        }
        done += static_cast<std::size_t>(written);
    }
    std::memmove(buffer_.data(), buffer_.data() + whole_, keep);
    used_ = keep;
    whole_ = 0;
}

void Output::commit() {
    used_ = whole_;
    writeOut();
    if (beside_.empty()) {
        return;
    }
    // On the disk before it takes OUT's name, so OUT is never a file cut short.
    if (::fsync(fd_) != 0 || ::close(fd_) != 0) {
        const int error = errno;
        fd_ = -1;
        throw IoError{format(_("cannot write %s: %s"), path_.c_str(), systemError(error).c_str())};
    }
    fd_ = -1;
    if (::rename(beside_.c_str(), path_.c_str()) != 0) {
        throw IoError{format(_("cannot write %s: %s"), path_.c_str(), systemError(errno).c_str())};
    }
    beside_.clear();
    besideSet = 0;
}

} // namespace cli
