/*
 * Asks the local CUPS server for every job on a queue, takes the one with the highest id as the
 * last, and reads one attribute of it with a Get-Job-Attributes request to that job's URI.
 */
#include "job_probe.h"

#include <cups/cups.h>

#include <algorithm>

QString lastJobAttribute(const QString& queue, const char* name) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    // The largest id counts as the last job; with no jobs it stays 0 and the request names
    // /jobs/0.
    int id = 0;
    for (int i = 0; i < count; ++i)
        id = std::max(id, jobs[i].id);
    cupsFreeJobs(count, jobs);

    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/jobs/%d", id);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    // Only the attribute's first value is read; a missing attribute gives an empty string.
    const QString value = attribute ? ippGetString(attribute, 0, nullptr) : "";
    ippDelete(response);
    return value;
}
