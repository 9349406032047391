#pragma once

#include "tests/support/ipp_proxy/fault_answer.h"
#include "tests/support/ipp_proxy/http_framing.h"

#include <cups/ipp.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace testsupport::ipp_proxy {

// Decides the fate of each IPP request and keeps the record of them.
class Referee {
public:
    // An IPP request of `operation` arrived; the fault it gets instead of being
    // forwarded, if any.
    virtual std::optional<Fault> arrived(ipp_op_t operation) = 0;
    // It went on to the upstream server.
    virtual void forwarded(ipp_op_t operation) = 0;

protected:
    ~Referee() = default;
};

// One client connection of the proxy with the upstream connection that serves
// it, opened with its first forwarded request. One thread reads the client's
// requests one after the other and forwards them byte for byte or answers
// them itself; another copies everything the upstream server sends back to
// the client. When the client closes, so does the upstream connection; when
// the server closes, the client's connection is reset once it has all, as
// the server's own would be when the client wrote to it again.
class ProxyConnection {
public:
    ProxyConnection(int client, int stop, std::string upstreamHost, int upstreamPort,
                    Referee& referee);
    ~ProxyConnection(); // waits for its threads, which `stop` ends
    ProxyConnection(const ProxyConnection&) = delete;
    ProxyConnection& operator=(const ProxyConnection&) = delete;

    bool finished() const { return finished_; }

private:
    void serveRequests();
    // False when the connection cannot go on.
    bool serveRequest(SocketStream& client);
    bool forward(const RequestHead& head, const std::string& bodyStart, BodyReader& body);
    bool answer(const RequestHead& head, const std::string& ippStart, BodyReader& body,
                const Fault& fault);
    bool openUpstream();
    void relayAnswers();
    bool sendToClient(std::string_view data);
    // Reads and drops whatever the client still sends until it closes.
    void drainClient(SocketStream& client);

    const int client_;
    const int stop_;
    // Readable once the server closed and the client received all it sent.
    const int upstreamGone_;
    const std::string upstreamHost_;
    const int upstreamPort_;
    Referee& referee_;
    int upstream_ = -1;
    bool upstreamFailed_ = false; // cannot be reached, or written to
    std::atomic<bool> closing_ = false;
    std::atomic<bool> finished_ = false;
    std::mutex clientWrite_;
    std::thread answers_;
    std::thread requests_;
};

} // namespace testsupport::ipp_proxy
