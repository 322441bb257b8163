#include "print/cups/ippconnection.h"

#include <algorithm>

#include "print/cups/queuename.h"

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
    // The path is encoded already: a '?' or '#' in the name stays part of it.
    httpAssembleURI(HTTP_URI_CODING_NONE, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                    queuePath(printer).constData());
    return uri;
}

void IppConnection::waitUntil(WindowPrinter::GiveUp giveUp) {
    giveUp_ = std::move(giveUp);
}

IppConnection::Answer IppConnection::send(ipp_t* request, const char* resource,
                                          const QByteArray* document) {
    const Response owned(request);
    Answer answer;
    if (gaveUp_ || giveUp_()) {
        gaveUp_ = true;
        answer.outcome = WindowPrinter::Outcome::NoAnswer;
        return answer;
    }
    if (!connect()) {
        answer.outcome = WindowPrinter::Outcome::Unreachable;
        answer.error = QString::fromLocal8Bit(cupsServer());
        return answer;
    }
    const http_status_t status = writeRequest(request, resource, document);
    Response response = status == HTTP_STATUS_OK && !gaveUp_ ? readResponse() : nullptr;
    return answerTo(status, std::move(response));
}

bool IppConnection::connect() {
    if (http_ == nullptr) {
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             connectMilliseconds, nullptr);
        if (http_ != nullptr) {
            httpSetTimeout(http_, checkSeconds, keepWaiting, this);
        }
    }
    return http_ != nullptr;
}

// Sends the request and the document, and waits for the HTTP status of the answer: each wait on
// the connection asks keepWaiting(), which ends it once the caller gives up.
http_status_t IppConnection::writeRequest(ipp_t* request, const char* resource,
                                          const QByteArray* document) {
    // libcups sends the request (signing in where the service asks for it, as the user, never
    // with a password) and the document straight from memory.
    const qsizetype length = document != nullptr ? document->size() : 0;
    // The length libcups wants is that of the whole body: the request, then the document.
    http_status_t status =
        cupsSendRequest(http_, request, resource, ippLength(request) + static_cast<size_t>(length));
    for (qsizetype sent = 0; status == HTTP_STATUS_CONTINUE && sent < length;) {
        const qsizetype piece = std::min<qsizetype>(length - sent, 64 * 1024);
        status =
            cupsWriteRequestData(http_, document->constData() + sent, static_cast<size_t>(piece));
        sent += piece;
    }
    // A service that refuses the request may answer and hang up before it has all of it: the
    // write then fails, and its answer is still there to read.
    if (status == HTTP_STATUS_ERROR && !gaveUp_) {
        status = httpUpdate(http_);
    }
    while (status == HTTP_STATUS_CONTINUE && !gaveUp_) {
        status = httpUpdate(http_);
    }
    return status;
}

// Reads the IPP answer that follows an HTTP status of OK, within the caller's wait and a size a
// sane answer never comes near; null where it cannot be read whole.
IppConnection::Response IppConnection::readResponse() {
    Response response(ippNew());
    answerBytes_ = 0;
    brokenOff_ = false;
    ipp_state_t state = IPP_STATE_IDLE;
    do {
        state = ippReadIO(this, readBody, 1, nullptr, response.get());
    } while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR);
    if (state == IPP_STATE_ERROR) {
        response.reset();
    }
    return response;
}

IppConnection::Answer IppConnection::answerTo(http_status_t status, Response response) {
    Answer answer;
    if (gaveUp_) {
        // The connection is somewhere inside an exchange: it cannot carry another.
        drop();
        answer.outcome = WindowPrinter::Outcome::NoAnswer;
        return answer;
    }
    if (response) {
        if (httpGetRemaining(http_) > 0) {
            drop(); // more follows the answer, which the next exchange must not take for its own
        }
        answer.response = std::move(response);
        answer.status = ippGetStatusCode(answer.response.get());
        ipp_attribute_t* message =
            ippFindAttribute(answer.response.get(), "status-message", IPP_TAG_TEXT);
        answer.error = QString::fromUtf8(message != nullptr ? ippGetString(message, 0, nullptr)
                                                            : ippErrorString(answer.status));
        answer.outcome = answer.status <= IPP_STATUS_OK_EVENTS_COMPLETE
                             ? WindowPrinter::Outcome::Done
                             : WindowPrinter::Outcome::Failed;
        return answer;
    }
    // No answer that can be used: the connection cannot carry another exchange either.
    drop();
    answer.outcome = WindowPrinter::Outcome::Failed;
    answer.error = QString::fromUtf8(httpStatus(status));
    switch (status) {
    case HTTP_STATUS_OK:
        answer.status = IPP_STATUS_ERROR_INTERNAL;
        answer.fault = answerBytes_ > maxAnswerBytes ? Fault::TooLarge
                       : brokenOff_                  ? Fault::AnswerBrokenOff
                                                     : Fault::Unreadable;
        break;
    case HTTP_STATUS_ERROR:
        answer.status = IPP_STATUS_ERROR_INTERNAL;
        answer.fault = Fault::NoAnswerBeforeEnd;
        break;
    case HTTP_STATUS_SERVICE_UNAVAILABLE:
        answer.outcome = WindowPrinter::Outcome::Unreachable;
        answer.status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        answer.error = QString::fromLocal8Bit(cupsServer());
        break;
    case HTTP_STATUS_UNAUTHORIZED:
    case HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED:
        answer.status = IPP_STATUS_ERROR_NOT_AUTHORIZED;
        break;
    case HTTP_STATUS_FORBIDDEN:
        answer.status = IPP_STATUS_ERROR_FORBIDDEN;
        break;
    case HTTP_STATUS_UPGRADE_REQUIRED:
        answer.status = IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED;
        answer.fault = Fault::NeedsEncryption;
        answer.error = QString::fromLocal8Bit(cupsServer());
        break;
    default:
        answer.status = IPP_STATUS_ERROR_INTERNAL;
        break;
    }
    return answer;
}

// Hands ippReadIO() the next `bytes` of the answer's body, or fewer where it ends; -1 once the
// caller gave up or the answer passed its bound.
ssize_t IppConnection::readBody(void* self, ipp_uchar_t* buffer, size_t bytes) {
    auto* connection = static_cast<IppConnection*>(self);
    size_t done = 0;
    while (done < bytes) {
        if (connection->giveUp_()) {
            connection->gaveUp_ = true;
            return -1;
        }
        if (connection->answerBytes_ > maxAnswerBytes) {
            return -1;
        }
        const ssize_t read =
            httpRead2(connection->http_, reinterpret_cast<char*>(buffer) + done, bytes - done);
        if (read <= 0) {
            // The body's end reads as 0 with no error; a connection that ended inside it leaves
            // one (EPIPE, where the other end closed it).
            connection->brokenOff_ = read < 0 || httpError(connection->http_) != 0;
            break;
        }
        done += static_cast<size_t>(read);
        connection->answerBytes_ += read;
    }
    return static_cast<ssize_t>(done);
}
