/*
 * Sends a PDF to a CUPS queue as one job: it reads the queue's facts, refuses a stopped queue or
 * one not accepting jobs, creates the job, starts its single document, writes the whole PDF in one
 * call and finishes it. Once the job exists, every failure goes through failAndCancel, so the job
 * is cancelled rather than left held or half sent, unless the server had timed out.
 */
#include "platform/cups/cups_job.h"

#include "platform/cups/cups_queue.h"
#include "platform/cups/print_server.h"
#include "platform/runtime_error.h"

#include <cups/cups.h>

namespace platform::cups {
namespace {

std::string printingOn(const std::string& queue) {
    return "Printing on \"" + queue + "\" failed";
}

enum class Document { Open, Closed };

// The job was created but not completed; it must not stay behind, held or half
// sent. A server that stopped answering is not asked again.
[[noreturn]] void failAndCancel(const PrintServer& server, const std::string& queue, int job,
                                Document document) {
    // Taken before the cleanup below, because that cleanup makes requests of its own on the same
    // connection.
    const std::string failure = server.failure(printingOn(queue));
    if (!server.timedOut()) {
        // A started document keeps its request open on the connection, so it is finished first and
        // the cancel can then be sent.
        if (document == Document::Open)
            cupsFinishDocument(server.http(), queue.c_str());
        cupsCancelJob2(server.http(), queue.c_str(), job, 0);
    }
    raise(ErrorNumber::PrinterError, failure);
}

int createJob(const PrintServer& server, const std::string& queue, bool colour,
              const std::string& title) {
    int optionCount = 0;
    cups_option_t* options = nullptr;
    // The queue's own default may be grey; a photo prints in colour where it can.
    if (colour)
        optionCount = cupsAddOption("print-color-mode", "color", optionCount, &options);
    const int job =
        cupsCreateJob(server.http(), queue.c_str(), title.c_str(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    // cupsCreateJob returns 0 when no job was made.
    if (job == 0 || server.failed())
        server.fail(printingOn(queue));
    return job;
}

} // namespace

void submitPdfJob(const std::string& queue, const QByteArray& pdf, const std::string& title) {
    const PrintServer server(printingOn(queue));
    const QueueFacts facts = queryQueue(server, queue);
    if (facts.stopped)
        raise(ErrorNumber::PrinterError,
              printingOn(queue) + ": the printer is stopped" +
                  (facts.stateMessage.empty() ? "" : " (" + facts.stateMessage + ")"));
    if (!facts.acceptingJobs)
        raise(ErrorNumber::PrinterError, printingOn(queue) + ": the printer is not accepting jobs");

    const int job = createJob(server, queue, facts.colour, title);
    // The final 1 marks this as the job's last document; HTTP_STATUS_CONTINUE means the server is
    // waiting for its data.
    if (cupsStartDocument(server.http(), queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        failAndCancel(server, queue, job, Document::Closed);
    if (cupsWriteRequestData(server.http(), pdf.constData(), pdf.size()) != HTTP_STATUS_CONTINUE)
        failAndCancel(server, queue, job, Document::Open);
    // Statuses up to IPP_STATUS_OK_CONFLICTING count as success. The document is already closed by
    // this point, so only the cancel is left to do.
    if (cupsFinishDocument(server.http(), queue.c_str()) > IPP_STATUS_OK_CONFLICTING ||
        server.failed())
        failAndCancel(server, queue, job, Document::Closed);
}

} // namespace platform::cups
