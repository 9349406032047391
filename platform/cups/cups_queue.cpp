/*
 * Reads one queue's facts with a single Get-Printer-Attributes request and turns the answer into
 * QueueFacts, using fallbacks where the server says nothing. Paper comes from media-col-default,
 * else from the media-default name, else A4. Resolution comes from printer-resolution-default,
 * else 300 dpi. For a class, each member is queried the same way on the same server, and the
 * results go to classFacts together with the class's own facts.
 */
#include "platform/cups/cups_queue.h"

#include "platform/cups/class_facts.h"
#include "platform/cups/print_server.h"
#include "platform/runtime_error.h"

#include <cups/cups.h>

#include <memory>
#include <vector>

namespace platform::cups {
namespace {

// Queues that report no medium or resolution (raw queues) are taken as A4 at 300 dpi.
constexpr const char* kFallbackMedia = "iso_a4_210x297mm";
constexpr double kFallbackDotsPerInch = 300;

// Frees the response on every path out of queryQueue, including paths that raise.
struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPtr = std::unique_ptr<ipp_t, IppDeleter>;

int integerOf(ipp_t* collection, const char* name) {
    ipp_attribute_t* attr = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    // A missing attribute reads as 0, which readMedia takes as an unstated size and as no margin.
    return attr ? ippGetInteger(attr, 0) : 0;
}

void readMedia(ipp_t* response, QueueFacts& facts) {
    if (ipp_attribute_t* col =
            ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
        ipp_t* media = ippGetCollection(col, 0);
        if (ipp_attribute_t* size =
                ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
            // Values are hundredths of a millimetre, so A4 reads 21000 by 29700.
            facts.mediaWidth = integerOf(ippGetCollection(size, 0), "x-dimension");
            facts.mediaLength = integerOf(ippGetCollection(size, 0), "y-dimension");
            facts.leftMargin = integerOf(media, "media-left-margin");
            facts.rightMargin = integerOf(media, "media-right-margin");
            facts.topMargin = integerOf(media, "media-top-margin");
            facts.bottomMargin = integerOf(media, "media-bottom-margin");
        }
    }
    // Both sides must be positive. A collection without media-size leaves them at 0 and falls
    // through to the name.
    facts.mediaStated = facts.mediaWidth > 0 && facts.mediaLength > 0;
    if (facts.mediaStated)
        return;

    ipp_attribute_t* name = ippFindAttribute(response, "media-default", IPP_TAG_ZERO);
    pwg_media_t* media = name ? pwgMediaForPWG(ippGetString(name, 0, nullptr)) : nullptr;
    // Stated only when the server's name is a size libcups knows; an unknown name gets the A4
    // fallback.
    facts.mediaStated = media != nullptr;
    if (!media)
        media = pwgMediaForPWG(kFallbackMedia);
    facts.mediaWidth = media->width;
    facts.mediaLength = media->length;
    // A named size carries no margins. This also clears any margins read from a collection that
    // lacked a usable size.
    facts.leftMargin = facts.rightMargin = facts.topMargin = facts.bottomMargin = 0;
}

void readResolution(ipp_t* response, QueueFacts& facts) {
    // Set first, so that each early return leaves the fallback in place.
    facts.xDotsPerInch = facts.yDotsPerInch = kFallbackDotsPerInch;
    ipp_attribute_t* attr =
        ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION);
    if (!attr)
        return;
    int y = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int x = ippGetResolution(attr, 0, &y, &units);
    if (x <= 0 || y <= 0)
        return;
    // Dots per centimetre become dots per inch: 118 per cm gives 299.72 dpi.
    const double perInch = units == IPP_RES_PER_CM ? 2.54 : 1.0;
    facts.xDotsPerInch = x * perInch;
    facts.yDotsPerInch = y * perInch;
    facts.resolutionStated = true;
}

// A class names its members; CUPS has no classes of classes.
std::vector<QueueFacts> memberFacts(const PrintServer& server, ipp_t* response) {
    std::vector<QueueFacts> members;
    ipp_attribute_t* names = ippFindAttribute(response, "member-names", IPP_TAG_NAME);
    // A plain queue has no member-names, so ippGetCount gives 0 for the missing attribute and the
    // loop is skipped.
    for (int i = 0; i < ippGetCount(names); ++i)
        members.push_back(queryQueue(server, ippGetString(names, i, nullptr)));
    return members;
}

} // namespace

std::string cannotRead(const std::string& queue) {
    return "Printer \"" + queue + "\" cannot be read";
}

QueueFacts queryQueue(const PrintServer& server, const std::string& queue) {
    static const char* const requested[] = {
        "media-col-default",          "media-default",
        "printer-resolution-default", "printer-state",
        "printer-state-message",      "printer-is-accepting-jobs",
        "print-color-mode-supported", "member-names",
    };
    char uri[HTTP_MAX_URI];
    // The host part is fixed. The queue is named by its resource path, with the name
    // percent-encoded as needed.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue.c_str());
    // cupsDoRequest frees this request, so it is not deleted here.
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(requested)), nullptr, requested);

    const IppPtr response(cupsDoRequest(server.http(), request, "/"));
    // A response can come back carrying a failing IPP status, so both the pointer and the server's
    // own failure check are tested.
    if (!response || server.failed())
        server.fail(cannotRead(queue));

    QueueFacts facts;
    readMedia(response.get(), facts);
    readResolution(response.get(), facts);
    if (ipp_attribute_t* modes =
            ippFindAttribute(response.get(), "print-color-mode-supported", IPP_TAG_KEYWORD))
        facts.colour = ippContainsString(modes, "color");
    if (ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        facts.stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    // When this attribute is absent, acceptingJobs stays false and submitPdfJob refuses the queue.
    if (ipp_attribute_t* accepting =
            ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        facts.acceptingJobs = ippGetBoolean(accepting, 0);
    if (ipp_attribute_t* message =
            ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT))
        facts.stateMessage = ippGetString(message, 0, nullptr);
    return classFacts(facts, memberFacts(server, response.get()));
}

} // namespace platform::cups
