#include "platform/cups/cups_destinations.h"

#include <cups/cups.h>

namespace platform::cups {

std::vector<std::string> queueNames() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // Instances from lpoptions share their queue's name; the queue is listed once.
        if (!dests[i].instance)
            names.emplace_back(dests[i].name);
    }
    cupsFreeDests(count, dests);
    return names;
}

std::string defaultQueueName() {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        return {};
    std::string name = dest->name;
    cupsFreeDests(1, dest);
    return name;
}

} // namespace platform::cups
