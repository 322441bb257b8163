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

    // Where an exchange failed not by the service's answer but by the connection or the answer's
    // form, what happened.
    enum class Fault {
        None,
        TooLarge,          // the answer ran past maxAnswerBytes
        Unreadable,        // the answer came whole, but is no answer that can be read
        AnswerBrokenOff,   // the connection ended in the middle of the answer
        NoAnswerBeforeEnd, // the connection ended before the service answered
        NeedsEncryption,   // the service takes only encrypted connections
    };

    struct Answer {
        WindowPrinter::Outcome outcome = WindowPrinter::Outcome::Failed;
        ipp_status_t status = IPP_STATUS_ERROR_INTERNAL;
        Response response; // when the service answered, whatever it said
        // The service's words for a failure, as it gave them; where it is unreachable or wants
        // encryption, its address.
        QString error;
        Fault fault = Fault::None;
    };

    explicit IppConnection(WindowPrinter::GiveUp giveUp);
    ~IppConnection();
    IppConnection(const IppConnection&) = delete;
    IppConnection& operator=(const IppConnection&) = delete;

    // From the next exchange on, every wait ends when `giveUp` says so instead.
    void waitUntil(WindowPrinter::GiveUp giveUp);

    // Sends `request`, which it takes over, to `resource` on the print service, with `document`
    // as its data when that is not null, and reads the answer. Done when the service answered
    // with success; NoAnswer, without asking, once a wait on this connection was given up on.
    Answer send(ipp_t* request, const char* resource, const QByteArray* document = nullptr);

    // Past this an answer is refused: the largest a print service sends about a printer or a job
    // is a few kilobytes.
    static constexpr qsizetype maxAnswerBytes = 1024 * 1024;

    // A printer's URI as the print service knows it.
    static QByteArray printerUri(const QString& printer);

private:
    bool connect();
    http_status_t writeRequest(ipp_t* request, const char* resource, const QByteArray* document);
    Response readResponse();
    Answer answerTo(http_status_t status, Response response);
    static int keepWaiting(http_t* http, void* self);
    static ssize_t readBody(void* self, ipp_uchar_t* buffer, size_t bytes);
    void drop();

    WindowPrinter::GiveUp giveUp_;
    http_t* http_ = nullptr;
    bool gaveUp_ = false;
    // Of the answer being read: how much of it came, and whether the connection ended inside it.
    qsizetype answerBytes_ = 0;
    bool brokenOff_ = false;
};
