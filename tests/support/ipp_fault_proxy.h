#pragma once

#include <QString>

#include <cups/http.h>
#include <cups/ipp.h>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A CUPS server in between for tests: it listens on a free port of 127.0.0.1
// and passes every HTTP request of every connection to an upstream server
// unchanged, and the upstream's answers back, so that libcups works through it
// as directly. Chosen IPP operations can instead get a fault that the proxy
// answers itself, without the upstream ever seeing the request. Its threads
// are its own: a client blocked on the test thread is still served.
//
//     PrivateCups cups;
//     IppFaultProxy proxy(cups.server());
//     CupsServerScope scope(proxy.server());
//     proxy.answerIpp(IPP_OP_CUPS_GET_PRINTERS, IPP_STATUS_ERROR_BUSY);
//
// Faults for an operation apply one after the other, in the order they were
// set; every member may be called from any thread at any time.
//
// Connections follow the upstream's: when the server closes one (a restart, its
// keep-alive timeout), the proxy closes the client's as soon as the client has
// all, so libcups connects again as it would to the server. Requests that
// cannot reach the upstream (it is stopped) end with their connection closed,
// which libcups reports as server-error-internal-error; a refused connection
// is closedServer()'s job.
class IppFaultProxy {
public:
    // As `times`: every request of the operation from now on.
    static constexpr int kEvery = -1;

    // `upstream` is "host:port" of the server to forward to, e.g. PrivateCups::server().
    // Throws std::runtime_error when it cannot listen.
    explicit IppFaultProxy(const QString& upstream);
    // Closes every connection and waits for its threads.
    ~IppFaultProxy();
    IppFaultProxy(const IppFaultProxy&) = delete;
    IppFaultProxy& operator=(const IppFaultProxy&) = delete;

    // "localhost:PORT", as CUPS_SERVER holds it.
    QString server() const;

    // The next `times` requests of `operation` get an HTTP 200 whose IPP
    // response has `status`, the request's version and request-id, the charset
    // and natural language, and `message` as status-message unless empty. The
    // whole request is read first ("100 Continue" when expected); the
    // connection stays open.
    void answerIpp(ipp_op_t operation, ipp_status_t status, int times = 1,
                   const std::string& message = {});
    // The next `times` requests of `operation` get a bare HTTP `status` (e.g.
    // HTTP_STATUS_SERVER_ERROR) with "Connection: close" as soon as their IPP
    // header is read; the proxy then closes the connection.
    void answerHttp(ipp_op_t operation, http_status_t status, int times = 1);
    // The next `times` requests of `operation` are read and never answered,
    // not even with "100 Continue" (libcups waits a second for it, then sends
    // the rest anyway); the connection stays open until the client gives up.
    void stayQuiet(ipp_op_t operation, int times = 1);
    // Drops the faults not yet used up: every request is forwarded again.
    void clearFaults();

    // The operations of the IPP requests that reached the proxy, in order.
    std::vector<ipp_op_t> received() const;
    // Those of them that went on to the upstream server, in order.
    std::vector<ipp_op_t> forwarded() const;
    void clearRecord();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace testsupport
