#pragma once

#include <string>

namespace platform::cups {

// What the server says of one queue. Lengths are hundredths of a millimetre,
// as IPP gives them.
struct QueueFacts {
    int mediaWidth = 0;
    int mediaLength = 0;
    int leftMargin = 0;
    int rightMargin = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    double xDotsPerInch = 0;
    double yDotsPerInch = 0;
    // Whether the paper and the resolution are the server's word or fallbacks.
    bool mediaStated = false;
    bool resolutionStated = false;
    bool colour = false;
    bool stopped = false;
    bool acceptingJobs = false;
    std::string stateMessage;
};

class PrintServer;

// What failed when a queue's facts cannot be had, for PrintServer::failure().
std::string cannotRead(const std::string& queue);

// Asks the server about `queue`, and for a class about its members too; raises
// a printer error when it cannot answer.
QueueFacts queryQueue(const PrintServer& server, const std::string& queue);

} // namespace platform::cups
