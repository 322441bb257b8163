#include "print/cups/queuename.h"

bool isQueueName(const QString& name) {
    const QByteArray bytes = name.toUtf8();
    if (bytes.isEmpty() || bytes.size() > 127 || bytes == "." || bytes == "..") {
        return false;
    }
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code <= 0x20 || code == 0x7f || byte == '/' || byte == '#') {
            return false;
        }
    }
    return true;
}

QByteArray queuePath(const QString& name) {
    return "/printers/" + name.toUtf8().toPercentEncoding();
}
