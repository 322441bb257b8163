/*
 * Finds the default printer over IPP, draws a window into a PDF for its page, hands that to CUPS
 * as a job and then follows or cancels it. The page that defaultPage fills in shapes the drawing
 * in drawWindow, submit sends the finished bytes, and the job number it returns is what jobState
 * and cancelJob ask about. Each call that asks the service makes its own IppConnection bound to a
 * give-up test, and no state is kept between calls. The helpers build requests, read the printer's
 * paper and resolution, and word failures for the user.
 */
#include "print/cups/cupswindowprinter.h"

#include <algorithm>
#include <iterator>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <cups/cups.h>
#include <cups/pwg.h>

#include "print/cups/defaultprintername.h"
#include "print/cups/ippconnection.h"
#include "print/cups/queuename.h"
#include "print/pagefit.h"
#include "print/pagerules.h"
#include "print/servicewords.h"

namespace {

using Outcome = WindowPrinter::Outcome;
using Fault = IppConnection::Fault;
using servicewords::quoted;
using servicewords::quotedSentence;

// What Print asks of the default printer.
const char* const pageAttributes[] = {"printer-name", "media-col-default", "media-default",
                                      "printer-resolution-default"};

// A printer that states no resolution is drawn at one that any printer resolves.
constexpr int fallbackDotsPerInch = 300;

// The target goes in first because IPP wants printer-uri straight after the charset and language
// that ippNewRequest has already put there; callers add job-id and the rest afterwards. An empty
// name leaves the target out, which suits questions put to the service as a whole, such as
// CUPS-Get-Default.
ipp_t* newRequest(ipp_op_t operation, const QString& printer) {
    ipp_t* request = ippNewRequest(operation);
    if (!printer.isEmpty()) {
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     IppConnection::printerUri(printer).constData());
    }
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

// Reads the first value. An attribute that is missing or is not of the integer type gives the
// fallback, so a size stated as a range, for instance, counts as not stated.
int integerIn(ipp_t* collection, const char* name, int fallback) {
    ipp_attribute_t* attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute != nullptr ? ippGetInteger(attribute, 0) : fallback;
}

// The printer's default paper and its printable area, as it states them. A printer that states
// neither is taken to print on A4 to its edges.
pagerules::Paper statedPaper(ipp_t* printer) {
    pagerules::Paper paper;
    if (ipp_attribute_t* media =
            ippFindAttribute(printer, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
        // The size sits in a collection nested inside this one, while the margins stand directly
        // in it, so the margins are read even where the size is missing.
        ipp_t* collection = ippGetCollection(media, 0);
        if (ipp_attribute_t* size =
                ippFindAttribute(collection, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
            paper.width = integerIn(ippGetCollection(size, 0), "x-dimension", 0);
            paper.length = integerIn(ippGetCollection(size, 0), "y-dimension", 0);
        }
        paper.left = integerIn(collection, "media-left-margin", 0);
        paper.top = integerIn(collection, "media-top-margin", 0);
        paper.right = integerIn(collection, "media-right-margin", 0);
        paper.bottom = integerIn(collection, "media-bottom-margin", 0);
    }
    // One side that is missing or not positive is enough to turn to the named paper. Resetting the
    // whole struct also drops the margins read above, since they belonged to a size that is not
    // used. Tag zero matches a value of any type, as a paper name may come as a keyword or as a
    // name. An unknown name ends at 21000 by 29700, which is 210 by 297 mm.
    if (paper.width <= 0 || paper.length <= 0) {
        ipp_attribute_t* name = ippFindAttribute(printer, "media-default", IPP_TAG_ZERO);
        const pwg_media_t* media =
            name != nullptr ? pwgMediaForPWG(ippGetString(name, 0, nullptr)) : nullptr;
        paper = {};
        paper.width = media != nullptr ? media->width : 21000;
        paper.length = media != nullptr ? media->length : 29700;
    }
    return paper;
}

// A usable paper as Qt lays a page out; sizes in IPP are hundredths of a millimetre.
QPageLayout pageLayout(const pagerules::Paper& paper) {
    // Dividing as a double keeps the fraction: 21000 becomes 210.0, and Letter's 21590 becomes
    // 215.9 and not 215.
    const auto mm = [](std::int64_t hundredths) { return static_cast<double>(hundredths) / 100.0; };
    return QPageLayout(QPageSize(QSizeF(mm(paper.width), mm(paper.length)), QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(mm(paper.left), mm(paper.top), mm(paper.right), mm(paper.bottom)),
                       QPageLayout::Millimeter);
}

// The resolution the page is drawn at: the printer's own, a common one where it states none, 0
// where what it states is out of reach.
std::int64_t dotsPerInch(ipp_t* printer) {
    ipp_attribute_t* attribute =
        ippFindAttribute(printer, "printer-resolution-default", IPP_TAG_RESOLUTION);
    // Only a missing attribute gets the common value. A stated one goes through the page rules
    // with its unit, and a 0 from them makes defaultPage refuse the printer.
    if (attribute == nullptr) {
        return fallbackDotsPerInch;
    }
    int vertical = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int horizontal = ippGetResolution(attribute, 0, &vertical, &units);
    return pagerules::dotsPerInch(horizontal, vertical, units == IPP_RES_PER_CM);
}

// Callers pass the answer's error field, which for Outcome::Unreachable is read as the service's
// address and not as an error text.
QString unreachable(const QString& address) {
    return QObject::tr("The window was not printed: the print service at %1 cannot be reached. "
                       "Check that the print service is running, then press Print again.")
        .arg(quoted(address));
}

// Why the window was not printed where the exchange failed by the connection, by the answer's
// form, or by the service's error.
QString serviceError(const IppConnection::Answer& answer) {
    // A named fault has its own sentence and returns at once; for NeedsEncryption the error field
    // is read as the service's address. Fault::None leaves the switch, and from there the same
    // field is read as the service's own words.
    switch (answer.fault) {
    case Fault::TooLarge:
        return QObject::tr("The window was not printed: the print service sent an answer of more "
                           "than %n MiB, far more than any answer about printing. Press Print "
                           "again; if it happens again, check the system's printer settings.",
                           nullptr,
                           static_cast<int>(IppConnection::maxAnswerBytes / (1024 * 1024)));
    case Fault::Unreadable:
        return QObject::tr("The window was not printed: the print service sent an answer that "
                           "cannot be read. Press Print again; if it happens again, check the "
                           "system's printer settings.");
    case Fault::AnswerBrokenOff:
        return QObject::tr("The window was not printed: the print service broke off its answer. "
                           "Press Print again; if it happens again, check the system's printer "
                           "settings.");
    case Fault::NoAnswerBeforeEnd:
        return QObject::tr("The window was not printed: the print service broke off the "
                           "connection before it answered. Press Print again; if it happens "
                           "again, check the system's printer settings.");
    case Fault::NeedsEncryption:
        return QObject::tr("The window was not printed: the print service at %1 takes only "
                           "encrypted connections, and the system's settings do not allow them. "
                           "Check the system's printer settings, then press Print again.")
            .arg(quoted(answer.error));
    case Fault::None:
        break;
    }
    const QString words = quotedSentence(answer.error);
    if (words.isEmpty()) {
        return QObject::tr("The window was not printed: the print service reported an error. "
                           "Press Print again; if it happens again, check the system's printer "
                           "settings.");
    }
    //: %1 is the print service's own words for the error.
    return QObject::tr("The window was not printed: the print service reported an error (%1). "
                       "Press Print again; if it happens again, check the system's printer "
                       "settings.")
        .arg(words);
}

// Whether the service answered that it takes the request only from a user who signs in.
bool needsSignIn(const IppConnection::Answer& answer) {
    // The last of the three statuses comes from libcups itself when a sign-in is asked for and no
    // password is supplied, so it belongs with the service's own refusals.
    return answer.outcome == Outcome::Failed &&
           (answer.status == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
            answer.status == IPP_STATUS_ERROR_FORBIDDEN ||
            answer.status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED);
}

// The message for a print service that tells about `printer` (or, where it is empty, about its
// default printer) only the users who sign in.
QString signInNeededToAsk(const QString& printer) {
    if (printer.isEmpty()) {
        return QObject::tr("The window was not printed: the print service answers only the users "
                           "it allows, who sign in with a user name and password, which Quintell "
                           "does not ask for. Ask whoever looks after the printers, then press "
                           "Print again.");
    }
    return QObject::tr("The window was not printed: the printer \"%1\" answers only the users it "
                       "allows, who sign in with a user name and password, which Quintell does "
                       "not ask for. Ask whoever looks after the printers, or choose another "
                       "default printer, then press Print again.")
        .arg(quoted(printer));
}

// Why there is no default printer to print on: none is chosen, or none is set up at all.
WindowPrinter::Lookup noDefault(IppConnection& service) {
    // One printer's name is enough to tell an unchosen default from a system without printers, so
    // no more than that is asked for.
    ipp_t* request = newRequest(IPP_OP_CUPS_GET_PRINTERS, QString());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    const IppConnection::Answer answer = service.send(request, "/");
    WindowPrinter::Lookup lookup;
    // Even a good answer ends as Failed, because the lookup still has no printer to offer; other
    // outcomes go through unchanged. Otherwise a caller would take Done for a page it can use.
    lookup.outcome = answer.outcome == Outcome::Done ? Outcome::Failed : answer.outcome;
    if (answer.outcome == Outcome::Unreachable) {
        lookup.failure = unreachable(answer.error);
    } else if (needsSignIn(answer)) {
        lookup.failure = signInNeededToAsk(QString());
    } else if (answer.outcome == Outcome::Done &&
               ippFindAttribute(answer.response.get(), "printer-name", IPP_TAG_NAME) != nullptr) {
        lookup.failure = QObject::tr(
            "The window could not be printed: no default printer is chosen. Choose a default "
            "printer in the system's printer settings, then press Print again.");
    } else if (answer.outcome == Outcome::Done || answer.status == IPP_STATUS_ERROR_NOT_FOUND) {
        // The absence of printers shows in two ways: an answer that succeeds without a
        // printer-name, or a not-found status. The name was tested in the branch above, so Done
        // here means that none came.
        lookup.failure = QObject::tr(
            "The window could not be printed: no printer is set up. Set up a printer in the "
            "system's printer settings, then press Print again.");
    } else {
        lookup.failure = serviceError(answer);
    }
    return lookup;
}

// Draws the window at the top left of the printable area at its true size, smaller only where
// the page is.
bool draw(QPdfWriter& page, const WindowPrinter::Snapshot& window) {
    QPainter painter;
    if (!painter.begin(&page)) {
        return false;
    }
    // The size inside the margins, in dots. At 300 dots per inch, A4 without margins is about 2480
    // by 3508.
    const QSizeF printable = page.pageLayout().paintRectPixels(page.resolution()).size();
    const double scale = windowScale(window.size, printable, page.resolution());
    // A recorded painting is played back at the resolution of the device it plays on, scaled
    // from the one it was recorded at (the screen's); only the rest of the fit is the painter's.
    const double playback = static_cast<double>(page.logicalDpiY()) / window.picture.logicalDpiY();
    // Worked through: a picture recorded at 96 dots per inch and played on a page of 300 is
    // already enlarged 300 / 96 = 3.125 times. If windowScale also asks for 3.125, the painter is
    // left with 1; if a tight page allows only 2.5, it shrinks by 2.5 / 3.125 = 0.8.
    painter.scale(scale / playback, scale / playback);
    // Qt's PDF writer would store the style's pixmaps as JPEG, blurring edges next to the text.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Zero is the corner inside the margins, not that of the sheet, as painting on a paged device
    // starts at the printable area in the layout's standard mode.
    painter.drawPicture(0, 0, window.picture);
    return painter.end();
}

// Whether the print service says `printer` is stopped; false where it does not answer.
bool printerIsStopped(IppConnection& service, const QString& printer) {
    // Shares the caller's connection, and with it the caller's give-up test. An answer without a
    // state counts as not stopped, so jobState then keeps its plain pending result.
    ipp_t* request = newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, printer);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state");
    const IppConnection::Answer answer = service.send(request, "/");
    ipp_attribute_t* state =
        answer.outcome == Outcome::Done
            ? ippFindAttribute(answer.response.get(), "printer-state", IPP_TAG_ENUM)
            : nullptr;
    return state != nullptr && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
}

} // namespace

// Settles which printer to ask about, sorts out a failed answer, then checks name, paper and
// resolution. Layout and resolution are filled in just before the last return, so a caller finds
// them only with Outcome::Done.
WindowPrinter::Lookup CupsWindowPrinter::defaultPage(const GiveUp& giveUp) {
    IppConnection service(giveUp);
    // The user's own choice of default printer comes first, as in every other program.
    const QString chosen = defaultPrinterName(PrinterChoiceSources::ofThisProcess());
    // Both operations answer with the same printer attributes, so the code below need not know
    // which one was sent. With a chosen name that printer is the target; without one, CUPS picks
    // its own default.
    ipp_t* request = newRequest(
        chosen.isEmpty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES, chosen);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  std::size(pageAttributes), nullptr, pageAttributes);
    const IppConnection::Answer answer = service.send(request, "/");
    Lookup lookup;
    lookup.outcome = answer.outcome;
    switch (answer.outcome) {
    case Outcome::Done:
        break;
    case Outcome::NoAnswer:
        return lookup;
    case Outcome::Unreachable:
        lookup.failure = unreachable(answer.error);
        return lookup;
    case Outcome::Failed:
        // The same not-found status means two things. After a request for a chosen name, that
        // queue is gone and the text can say which; after a request for the service's default,
        // there is none, and noDefault asks once more to learn why.
        if (answer.status == IPP_STATUS_ERROR_NOT_FOUND && !chosen.isEmpty()) {
            lookup.failure = tr("The window could not be printed: the default printer \"%1\" is "
                                "not set up. Choose a default printer in the system's printer "
                                "settings, then press Print again.")
                                 .arg(quoted(chosen));
            return lookup;
        }
        if (answer.status == IPP_STATUS_ERROR_NOT_FOUND) {
            return noDefault(service);
        }
        if (needsSignIn(answer)) {
            lookup.failure = signInNeededToAsk(chosen);
            return lookup;
        }
        lookup.failure = serviceError(answer);
        return lookup;
    }
    ipp_t* printer = answer.response.get();
    ipp_attribute_t* name = ippFindAttribute(printer, "printer-name", IPP_TAG_NAME);
    if (name == nullptr) {
        return noDefault(service);
    }
    lookup.page.printer = QString::fromUtf8(ippGetString(name, 0, nullptr));
    if (!isQueueName(lookup.page.printer)) {
        // It would go into the path of every request about the job.
        lookup.outcome = Outcome::Failed;
        lookup.failure = tr("The window was not printed: the print service names \"%1\" as the "
                            "default printer, which cannot be the name of a printer. Check the "
                            "system's printer settings, then press Print again.")
                             .arg(quoted(lookup.page.printer));
        return lookup;
    }
    const pagerules::Paper paper = statedPaper(printer);
    const std::int64_t dots = dotsPerInch(printer);
    // Both checks come before the layout is built, as a page without usable paper or resolution
    // cannot be drawn on. The two texts differ because 0 dots stands for an unusable figure and
    // not for a count worth showing.
    if (!pagerules::paperIsUsable(paper) || dots == 0) {
        // Whole millimetres in the digits 0 to 9 without grouping, as every figure the window
        // writes.
        const auto mm = [](std::int64_t hundredths) {
            // The fraction is cut off: 21590 shows as 215.
            return QString::number(static_cast<qlonglong>(hundredths / 100));
        };
        lookup.outcome = Outcome::Failed;
        const QString width = mm(paper.width);
        const QString length = mm(paper.length);
        const QString printableWidth = mm(paper.width - paper.left - paper.right);
        const QString printableLength = mm(paper.length - paper.top - paper.bottom);
        lookup.failure =
            dots == 0 ? tr("The window could not be printed: the paper the printer \"%1\" states "
                           "cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, an "
                           "unusable number of dots per inch). Check the printer's paper in the "
                           "system's printer settings, then press Print again.")
                            .arg(quoted(lookup.page.printer), width, length, printableWidth,
                                 printableLength)
                      : tr("The window could not be printed: the paper the printer \"%1\" states "
                           "cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, %n "
                           "dots per inch). Check the printer's paper in the system's printer "
                           "settings, then press Print again.",
                           nullptr, static_cast<int>(dots))
                            .arg(quoted(lookup.page.printer), width, length, printableWidth,
                                 printableLength);
        return lookup;
    }
    lookup.page.layout = pageLayout(paper);
    lookup.page.dotsPerInch = static_cast<int>(dots);
    return lookup;
}

// The failure text is set exactly when the bytes are emptied, so a caller can tell a drawn page
// from a failed one by either. Nothing here talks to the print service.
WindowPrinter::Document CupsWindowPrinter::drawWindow(const Snapshot& window, const Page& page,
                                                      const QString& title) {
    Document document;
    QBuffer buffer(&document.pdf);
    const bool opened = buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // Layout and resolution must stand before painting begins, as draw works out the printable
    // size and the scale from both.
    pdf.setPageLayout(page.layout);
    pdf.setResolution(page.dotsPerInch);
    pdf.setTitle(title);
    pdf.setCreator(title);
    // A document is sent only whole: a PDF ends with its end-of-file mark.
    if (!opened || !draw(pdf, window) || !document.pdf.trimmed().endsWith("%%EOF")) {
        // The three tests run in order, so the end mark is looked for only after draw has closed
        // the painter, which is when Qt writes the end of the PDF. Trimming drops a line break
        // after the mark. A partial PDF is thrown away, or it could be taken for a page to send.
        document.pdf.clear();
        document.failure = tr("The window could not be printed: the page for \"%1\" could not be "
                              "drawn. Press Print again.")
                               .arg(quoted(page.printer));
    }
    return document;
}

// Opens an empty job first and sends the document into it second, so that the job's number is
// known before any page data travels. giveUp is the caller's ordinary wait; stop is the one that
// can cut short even the opening request. jobId is kept when the second step fails, which gives
// the caller something to cancel.
WindowPrinter::Submission CupsWindowPrinter::submit(const QString& printer,
                                                    const QByteArray& document,
                                                    const QString& title, const GiveUp& giveUp,
                                                    const GiveUp& stop) {
    Submission job;
    // The last point at which giving up costs nothing: no request has gone out, so there is no job
    // to cancel.
    if (giveUp()) {
        job.outcome = Outcome::NoAnswer;
        return job;
    }
    const QByteArray resource = queuePath(printer);
    // Once asked, the service may open the job at any time until it answers: the answer is
    // waited for past the caller's wait, as the job it names must be cancelled.
    IppConnection service(stop);
    ipp_t* create = newRequest(IPP_OP_CREATE_JOB, printer);
    ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                 title.toUtf8().constData());
    IppConnection::Answer answer = service.send(create, resource.constData());
    // The opening answer is in, so the caller's wait can count again, and the document is sent
    // under it. Left on stop, a caller that had given up would still sit through the transfer.
    service.waitUntil(giveUp);
    if (answer.outcome == Outcome::Done) {
        ipp_attribute_t* id = ippFindAttribute(answer.response.get(), "job-id", IPP_TAG_INTEGER);
        job.jobId = id != nullptr ? ippGetInteger(id, 0) : 0;
        ipp_t* send = newRequest(IPP_OP_SEND_DOCUMENT, printer);
        ippAddInteger(send, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.jobId);
        ippAddString(send, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                     "application/pdf");
        // Closes the job to further documents; until the last one is announced, the service would
        // keep waiting for more.
        ippAddBoolean(send, IPP_TAG_OPERATION, "last-document", 1);
        // Asks nothing where the caller has given up meanwhile.
        answer = service.send(send, resource.constData(), &document);
    }
    job.outcome = answer.outcome;
    if (answer.outcome == Outcome::Unreachable) {
        job.failure = unreachable(answer.error);
    } else if (needsSignIn(answer)) {
        // Tested ahead of the general failures, since a refusal to a user who is not signed in is
        // a Failed outcome too and would otherwise be told as a printer that is switched off.
        job.failure = tr("The printer \"%1\" did not accept the job: it takes jobs only from the "
                         "users it allows, who sign in with a user name and password, which "
                         "Quintell does not ask for. Ask whoever looks after the printers, or "
                         "choose another default printer, then press Print again.")
                          .arg(quoted(printer));
    } else if (answer.outcome == Outcome::Failed && answer.fault != Fault::None) {
        job.failure = serviceError(answer);
    } else if (answer.outcome == Outcome::Failed) {
        const QString words = quotedSentence(answer.error);
        job.failure =
            words.isEmpty()
                ? tr("The printer \"%1\" did not accept the job. Check that the printer is "
                     "switched on and accepting jobs, then press Print again.")
                      .arg(quoted(printer))
                //: %2 is the print service's own words for why.
                : tr("The printer \"%1\" did not accept the job; the print service says: \"%2\". "
                     "Check that the printer is switched on and accepting jobs, then press Print "
                     "again.")
                      .arg(quoted(printer), words);
    }
    return job;
}

// outcome says whether the question is settled, state what became of the job. Where asking again
// would not help, outcome is set to Done with a reason while state stays as JobCheck starts it, so
// a caller has to read the reason as well.
WindowPrinter::JobCheck CupsWindowPrinter::jobState(const QString& printer, int jobId,
                                                    const GiveUp& giveUp) {
    IppConnection service(giveUp);
    ipp_t* request = newRequest(IPP_OP_GET_JOB_ATTRIBUTES, printer);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    const char* const wanted[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  std::size(wanted), nullptr, wanted);
    const IppConnection::Answer answer = service.send(request, "/");
    JobCheck check;
    check.outcome = answer.outcome;
    if (answer.outcome == Outcome::Failed && answer.status == IPP_STATUS_ERROR_NOT_FOUND) {
        // Removed by someone, or forgotten by a service that keeps no history of its jobs.
        check.outcome = Outcome::Done;
        check.reason = tr("The print service no longer knows the job for this window on the "
                          "printer \"%1\", so whether it printed cannot be told. Check the "
                          "printer; press Print again if the page is not there.")
                           .arg(quoted(printer));
        return check;
    }
    if (answer.outcome == Outcome::Failed &&
        (answer.fault == Fault::Unreadable || answer.fault == Fault::TooLarge)) {
        // Asked again, it would answer the same.
        check.outcome = Outcome::Done;
        check.reason = tr("Quintell cannot tell what became of the job for this window on the "
                          "printer \"%1\": the print service sent an answer about it that cannot "
                          "be read. Check the printer; press Print again if the page is not "
                          "there.")
                           .arg(quoted(printer));
        return check;
    }
    // Other failures, such as an unreachable service or a broken-off answer, go back with just
    // their outcome and no reason, as there are no job attributes to read.
    if (answer.outcome != Outcome::Done) {
        return check;
    }
    ipp_t* job = answer.response.get();
    // The attribute can list several keywords at once, so the reason is looked for among all its
    // values; a job that states none gives false.
    const auto hasReason = [job](const char* reason) {
        ipp_attribute_t* reasons = ippFindAttribute(job, "job-state-reasons", IPP_TAG_KEYWORD);
        return reasons != nullptr && ippContainsString(reasons, reason);
    };
    ipp_attribute_t* message = ippFindAttribute(job, "job-printer-state-message", IPP_TAG_TEXT);
    // The printer's own words about the job, where it gave any.
    const QString says = message != nullptr
                             ? quotedSentence(QString::fromUtf8(ippGetString(message, 0, nullptr)))
                             : QString();
    const QString name = quoted(printer);
    ipp_attribute_t* state = ippFindAttribute(job, "job-state", IPP_TAG_ENUM);
    // IPP numbers its job states from 3, so the 0 for a missing attribute matches none of the
    // cases and falls to the default, which leaves check.state as it began.
    switch (state != nullptr ? ippGetInteger(state, 0) : 0) {
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_PROCESSING:
        // Pending stands unless the printer turns out to be stopped. The extra request about the
        // printer is made only where the job's own reasons do not already say so.
        check.state = JobState::Pending;
        // A paused queue leaves its jobs' reasons as they were: the printer's own state says it.
        if (hasReason("printer-stopped") || printerIsStopped(service, printer)) {
            check.state = JobState::Waiting;
            check.reason =
                says.isEmpty()
                    ? tr("The job for this window has not printed: the printer \"%1\" is "
                         "stopped, and the job waits until it is started again in the system's "
                         "printer settings.")
                          .arg(name)
                    //: %2 is the printer's own words.
                    : tr("The job for this window has not printed: the printer \"%1\" is "
                         "stopped, and the job waits until it is started again in the system's "
                         "printer settings. The printer says: \"%2\".")
                          .arg(name, says);
        }
        break;
    case IPP_JSTATE_HELD:
        // Waiting and not Failed: a held job is still in the queue and can print once it is
        // released.
        check.state = JobState::Waiting;
        check.reason =
            says.isEmpty()
                ? tr("The job for this window has not printed: it is held at the printer \"%1\" "
                     "and waits until it is released in the system's printer settings.")
                      .arg(name)
                //: %2 is the printer's own words.
                : tr("The job for this window has not printed: it is held at the printer \"%1\" "
                     "and waits until it is released in the system's printer settings. The "
                     "printer says: \"%2\".")
                      .arg(name, says);
        break;
    case IPP_JSTATE_COMPLETED:
        check.state = JobState::Done;
        break;
    case IPP_JSTATE_CANCELED:
        check.state = JobState::Failed;
        // The reasons are tried in order: at the printer itself, then by an administrator, and a
        // cancelled job with neither keyword is put down to a user.
        check.reason =
            hasReason("job-canceled-at-device")
                ? tr("The job for this window on the printer \"%1\" was cancelled at the "
                     "printer itself before it printed. Press Print again if you still want the "
                     "page.")
                      .arg(name)
            : hasReason("job-canceled-by-operator")
                ? tr("The job for this window on the printer \"%1\" was cancelled by an "
                     "administrator before it printed. Press Print again if you still want the "
                     "page.")
                      .arg(name)
                : tr("The job for this window on the printer \"%1\" was cancelled by a user "
                     "before it printed. Press Print again if you still want the page.")
                      .arg(name);
        break;
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_ABORTED:
        check.state = JobState::Failed;
        check.reason =
            says.isEmpty()
                ? tr("The printer \"%1\" stopped the job for this window without printing it. "
                     "Check the printer, then press Print again.")
                      .arg(name)
                //: %2 is the printer's own words.
                : tr("The printer \"%1\" stopped the job for this window without printing it. "
                     "The printer says: \"%2\". Check the printer, then press Print again.")
                      .arg(name, says);
        break;
    default:
        break;
    }
    return check;
}

// True means that the exchange came to an end, not that the job was cancelled: a refusal, as for a
// job that has already finished, counts as well. False is left for a service that could not be
// reached or gave no answer, where the job may still stand.
bool CupsWindowPrinter::cancelJob(const QString& printer, int jobId, const GiveUp& giveUp) {
    IppConnection service(giveUp);
    ipp_t* request = newRequest(IPP_OP_CANCEL_JOB, printer);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    const IppConnection::Answer answer = service.send(request, "/jobs/");
    return answer.outcome == Outcome::Done || answer.outcome == Outcome::Failed;
}
