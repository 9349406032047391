#include "platform/cups/cups_error.h"

#include <cups/cups.h>

namespace platform::cups {
namespace {

// "localhost:631", or the path of a local socket.
std::string serverName() {
    std::string name = cupsServer();
    if (!name.starts_with('/'))
        name += ':' + std::to_string(ippPort());
    return name;
}

} // namespace

std::string lastCupsError() {
    // For a server that is gone libcups keeps only the failed socket call's text.
    if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return "the print server " + serverName() + " does not answer";
    return cupsLastErrorString();
}

} // namespace platform::cups
