#include "ippconnection.h"

namespace {

// How often a wait for the print service asks whether to go on waiting.
constexpr double checkSeconds = 0.1;
// A connection that is not made by then is not going to be made.
constexpr int connectMilliseconds = 5000;

// The default callback would ask for a password on the terminal, which a desktop program may
// not have: a queue that needs one is reported instead.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) {
    return nullptr;
}

} // namespace

IppConnection::IppConnection(WindowPrinter::GiveUp giveUp) : giveUp_(std::move(giveUp)) {
    cupsSetPasswordCB2(noPassword, nullptr); // for this thread, as every libcups setting
}

IppConnection::~IppConnection() {
    drop();
}

void IppConnection::drop() {
    if (http_ != nullptr) {
        httpClose(http_);
        http_ = nullptr;
    }
}

int IppConnection::keepWaiting(http_t*, void* self) {
    auto* connection = static_cast<IppConnection*>(self);
    if (connection->giveUp_()) {
        connection->gaveUp_ = true;
        return 0;
    }
    return 1;
}

QByteArray IppConnection::printerUri(const QString& printer) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", printer.toUtf8().constData());
    return uri;
}

IppConnection::Answer IppConnection::send(ipp_t* request, const char* resource, int document) {
    Answer answer;
    if (gaveUp_ || giveUp_()) {
        ippDelete(request);
        gaveUp_ = true;
        answer.outcome = WindowPrinter::Outcome::NoAnswer;
        return answer;
    }
    if (http_ == nullptr) {
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             connectMilliseconds, nullptr);
        if (http_ == nullptr) {
            ippDelete(request);
            answer.outcome = WindowPrinter::Outcome::Unreachable;
            answer.error = QString::fromLocal8Bit(cupsServer());
            return answer;
        }
        httpSetTimeout(http_, checkSeconds, keepWaiting, this);
    }
    answer.response.reset(cupsDoIORequest(http_, request, resource, document, -1));
    if (gaveUp_) {
        // The connection is somewhere inside an exchange: it cannot carry another.
        drop();
        answer.response.reset();
        answer.outcome = WindowPrinter::Outcome::NoAnswer;
        return answer;
    }
    answer.status = answer.response ? ippGetStatusCode(answer.response.get()) : cupsLastError();
    answer.error = QString::fromUtf8(cupsLastErrorString());
    if (answer.response && answer.status <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        answer.outcome = WindowPrinter::Outcome::Done;
    } else if (!answer.response && answer.status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
        answer.outcome = WindowPrinter::Outcome::Unreachable;
        answer.error = QString::fromLocal8Bit(cupsServer());
    } else if (!answer.response && answer.status == IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED) {
        answer.outcome = WindowPrinter::Outcome::Failed;
        answer.broken = QObject::tr("the print service at %1 takes only encrypted connections, "
                                    "and the system's settings do not allow them")
                            .arg(QString::fromLocal8Bit(cupsServer()));
    } else if (!answer.response && (answer.status == IPP_STATUS_ERROR_INTERNAL ||
                                    answer.status <= IPP_STATUS_OK_EVENTS_COMPLETE)) {
        // No answer came, and what libcups says then is the last system call's word, often
        // "Success".
        answer.outcome = WindowPrinter::Outcome::Failed;
        answer.broken =
            QObject::tr("the print service broke off the connection before it answered");
    } else {
        answer.outcome = WindowPrinter::Outcome::Failed;
    }
    return answer;
}
