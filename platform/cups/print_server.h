#pragma once

#include <cups/cups.h>

#include <memory>
#include <string>

namespace platform::cups {

// How long the print server may make no progress before a request fails.
inline constexpr int kServerBoundSeconds = 10;

// One connection to the CUPS server that libcups names (CUPS_SERVER, ServerName
// in client.conf, else the local scheduler). Every wait on it is bounded, the
// connecting included: a server that makes no progress for kServerBoundSeconds
// fails the request.
class PrintServer {
public:
    // Raises a printer error naming the server when it cannot be reached: for
    // `purpose`, as failure() words it.
    explicit PrintServer(const std::string& purpose);
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // Null where there is no print system at all: nothing names a server, the
    // local scheduler does not answer, and it has not answered before in this
    // run. Any other server that cannot be reached raises a printer error.
    static std::unique_ptr<PrintServer> connectUnlessAbsent(const std::string& purpose);

    // "localhost:631", or the path of a local socket.
    static std::string name();

    http_t* http() const { return http_; }

    // Whether the last request failed: no answer in time, or a status past
    // successful-ok-conflicting-attributes other than `expected`.
    bool failed(ipp_status_t expected = IPP_STATUS_OK) const;
    bool timedOut() const { return timedOut_; }
    // The last request's failure, in the words CUPS gives it.
    std::string cause() const;
    // `what` failed on this server, and why: "Printer "Q" cannot be read on the
    // print server localhost:631: server-error-busy".
    std::string failure(const std::string& what) const;
    // Raises a printer error with failure(what).
    [[noreturn]] void fail(const std::string& what) const;

private:
    explicit PrintServer(http_t* http);
    static int giveUp(http_t*, void* self);

    http_t* http_ = nullptr;
    bool timedOut_ = false;
};

} // namespace platform::cups
