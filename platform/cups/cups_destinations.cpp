#include "platform/cups/cups_destinations.h"

#include "platform/cups/print_server.h"

#include <cups/cups.h>

namespace platform::cups {

std::vector<std::string> queueNames() {
    constexpr const char* kListing = "The printers cannot be listed";
    const auto server = PrintServer::connectUnlessAbsent(kListing);
    if (!server)
        return {};
    // Names alone: the full destinations of cupsGetDests2 cost two requests and
    // every attribute of every queue, read back in small pieces.
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    ipp_t* response = cupsDoRequest(server->http(), request, "/");
    // A server without queues answers that it has none.
    if (server->failed(IPP_STATUS_ERROR_NOT_FOUND)) {
        ippDelete(response);
        server->fail(kListing);
    }
    std::vector<std::string> names;
    for (ipp_attribute_t* name = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); name;
         name = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
        names.emplace_back(ippGetString(name, 0, nullptr));
    ippDelete(response);
    return names;
}

std::string defaultQueueName() {
    constexpr const char* kReading = "The default printer cannot be read";
    const auto server = PrintServer::connectUnlessAbsent(kReading);
    if (!server)
        return {};
    // cupsGetNamedDest reports a failed request as "no default destination", so
    // the server is asked for its default first: that failure is the one seen.
    ippDelete(cupsDoRequest(server->http(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    if (server->failed(IPP_STATUS_ERROR_NOT_FOUND))
        server->fail(kReading);
    cups_dest_t* dest = cupsGetNamedDest(server->http(), nullptr, nullptr);
    if (!dest) {
        // Not found: no default, or one that names no queue the server has.
        if (server->failed(IPP_STATUS_ERROR_NOT_FOUND))
            server->fail(kReading);
        return {};
    }
    std::string name = dest->name;
    cupsFreeDests(1, dest);
    return name;
}

} // namespace platform::cups
