#include "platform/cups/cups_job.h"

#include "platform/cups/cups_error.h"
#include "platform/cups/cups_queue.h"
#include "platform/runtime_error.h"

#include <cups/cups.h>

namespace platform::cups {
namespace {

[[noreturn]] void fail(const std::string& queue, const std::string& reason) {
    raise(ErrorNumber::PrinterError, "Printing on \"" + queue + "\" failed: " + reason);
}

// The job was created but not completed; it must not stay behind, held or half sent.
[[noreturn]] void failAndCancel(const std::string& queue, int job,
                                const std::string& reason = lastCupsError()) {
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
    fail(queue, reason);
}

int createJob(const std::string& queue, bool colour, const std::string& title) {
    int optionCount = 0;
    cups_option_t* options = nullptr;
    // The queue's own default may be grey; a photo prints in colour where it can.
    if (colour)
        optionCount = cupsAddOption("print-color-mode", "color", optionCount, &options);
    const int job =
        cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job == 0)
        fail(queue, lastCupsError());
    return job;
}

} // namespace

void submitPdfJob(const std::string& queue, const QByteArray& pdf, const std::string& title) {
    const QueueFacts facts = queryQueue(queue);
    if (facts.stopped)
        fail(queue, "the printer is stopped" +
                        (facts.stateMessage.empty() ? "" : " (" + facts.stateMessage + ")"));
    if (!facts.acceptingJobs)
        fail(queue, "the printer is not accepting jobs");

    const int job = createJob(queue, facts.colour, title);
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF,
                          1) != HTTP_STATUS_CONTINUE)
        failAndCancel(queue, job);
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), pdf.size()) !=
        HTTP_STATUS_CONTINUE) {
        const std::string reason = lastCupsError();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
        failAndCancel(queue, job, reason);
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) > IPP_STATUS_OK_CONFLICTING)
        failAndCancel(queue, job);
}

} // namespace platform::cups
