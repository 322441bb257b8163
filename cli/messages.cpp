#include "messages.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <libintl.h>
#include <unistd.h>

namespace cli {
namespace {

constexpr const char* textDomain = "quintell-calc";

// The catalogues beside the program, in ../share/locale as an installation under any prefix
// (and the build tree) has them; the place it was built for where there are none.
std::string catalogueFolder() {
    char self[4096];
    const ssize_t size = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (size > 0) {
        std::string folder(self, static_cast<std::size_t>(size));
        folder.erase(folder.rfind('/') + 1);
        folder += "../share/locale";
        if (::access(folder.c_str(), F_OK) == 0) {
            return folder;
        }
    }
    return QUINTELL_CALC_LOCALEDIR;
}

void setUpOnce() {
    static const bool ready = [] {
        // The language of messages, and the character set they are written in.
        std::setlocale(LC_MESSAGES, "");
        std::setlocale(LC_CTYPE, "");
        bindtextdomain(textDomain, catalogueFolder().c_str());
        return true;
    }();
    static_cast<void>(ready);
}

} // namespace

const char* translated(const char* english) {
    setUpOnce();
    return dgettext(textDomain, english);
}

const char* translatedPlural(const char* singular, const char* plural, unsigned long n) {
    setUpOnce();
    return dngettext(textDomain, singular, plural, n);
}

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::va_list again;
    va_copy(again, arguments);
    const int size = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size > 0) {
        std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    }
    va_end(again);
    return text;
}

std::string systemError(int error) {
    setUpOnce();
    return std::strerror(error);
}

void complain(const std::string& message) {
    const std::string line = "quintell-calc: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace cli
