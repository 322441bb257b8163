#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include <cups/cups.h>

#include "print/windowprinter.h"

// One connection to the print service for the calls of one worker, every wait on it bounded by
// the caller's `giveUp`: libcups' own timeouts are a minute and more, and a scheduler that takes
// connections but never answers would otherwise hold the worker for as long.
class IppConnection {
public:
    struct ResponseFree {
        void operator()(ipp_t* response) const { ippDelete(response); }
    };
    using Response = std::unique_ptr<ipp_t, ResponseFree>;

    struct Answer {
        WindowPrinter::Outcome outcome = WindowPrinter::Outcome::Failed;
        ipp_status_t status = IPP_STATUS_ERROR_INTERNAL;
        Response response; // when the service answered, whatever it said
        QString error; // the service's words for a failure; where it is unreachable, its address
        // Where the failure was not the service's answer but the connection's, what happened, as
        // a clause for a message ("the print service broke off ..."); else empty.
        QString broken;
    };

    explicit IppConnection(WindowPrinter::GiveUp giveUp);
    ~IppConnection();
    IppConnection(const IppConnection&) = delete;
    IppConnection& operator=(const IppConnection&) = delete;

    // Sends `request`, which it takes over, to `resource` on the print service, with `document`
    // as its data when that is not null. Done when the service answered with success.
    Answer send(ipp_t* request, const char* resource, const QByteArray* document = nullptr);

    // Past this an answer is refused: the largest a print service sends about a printer or a job
    // is a few kilobytes.
    static constexpr qsizetype maxAnswerBytes = 1024 * 1024;

    // A printer's URI as the print service knows it.
    static QByteArray printerUri(const QString& printer);

private:
    static int keepWaiting(http_t* http, void* self);
    static ssize_t readAnswer(void* self, ipp_uchar_t* buffer, size_t bytes);
    void drop();

    WindowPrinter::GiveUp giveUp_;
    http_t* http_ = nullptr;
    bool gaveUp_ = false;
    qsizetype answerBytes_ = 0;
};
