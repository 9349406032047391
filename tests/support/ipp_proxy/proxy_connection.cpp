#include "tests/support/ipp_proxy/proxy_connection.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testsupport::ipp_proxy {
namespace {

// An IPP message starts with version (2 bytes), operation (2) and request-id (4).
constexpr std::size_t kIppHeader = 8;
constexpr std::size_t kRelayPiece = 64 * 1024;
constexpr auto kDeliveryBound = std::chrono::seconds(1);

// Small writes such as a head and then a body go out without waiting for an
// acknowledgement, as libcups and cupsd do.
void sendAtOnce(int socket) {
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Waits, within a bound, until the peer has acknowledged all sent on `socket`.
void awaitDelivery(int socket) {
    const auto deadline = std::chrono::steady_clock::now() + kDeliveryBound;
    int pending = 0;
    while (::ioctl(socket, SIOCOUTQ, &pending) == 0 && pending > 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ipp_op_t operationOf(const std::string& ipp) {
    return static_cast<ipp_op_t>((static_cast<unsigned char>(ipp[2]) << 8) |
                                 static_cast<unsigned char>(ipp[3]));
}

} // namespace

ProxyConnection::ProxyConnection(int client, int stop, std::string upstreamHost, int upstreamPort,
                                 Referee& referee)
    : client_(client), stop_(stop), upstreamGone_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      upstreamHost_(std::move(upstreamHost)), upstreamPort_(upstreamPort), referee_(referee) {
    sendAtOnce(client_);
    requests_ = std::thread([this] { serveRequests(); });
}

ProxyConnection::~ProxyConnection() {
    requests_.join();
    ::close(upstreamGone_);
}

void ProxyConnection::serveRequests() {
    SocketStream client(client_, stop_);
    while (serveRequest(client)) {
    }
    closing_ = true;
    if (upstream_ >= 0) {
        // When the server failed, whatever it still sends goes to the client first.
        if (!upstreamFailed_)
            ::shutdown(upstream_, SHUT_RDWR);
        answers_.join();
        ::close(upstream_);
    }
    // Closed at once: a client that writes to it more is reset, as by a server
    // that closed, and libcups then connects again.
    ::close(client_);
    finished_ = true;
}

bool ProxyConnection::serveRequest(SocketStream& client) {
    client.setInterrupt(upstreamGone_);
    std::string raw;
    RequestHead head;
    if (!client.readHead(raw) || !parseRequestHead(std::move(raw), head))
        return false;
    BodyReader body(client, head);
    std::string bodyStart;
    std::string content;
    // libcups sends the IPP message before it waits for "100 Continue", so its
    // header is there to read without answering first.
    if (head.ipp) {
        while (content.size() < kIppHeader && body.next(bodyStart, content)) {
        }
        if (body.failed())
            return false;
    }
    if (content.size() < kIppHeader)
        return forward(head, bodyStart, body);

    const ipp_op_t operation = operationOf(content);
    if (const std::optional<Fault> fault = referee_.arrived(operation)) {
        // Served without the server, whatever becomes of it meanwhile.
        client.setInterrupt(-1);
        if (!answer(head, content, body, *fault)) {
            drainClient(client);
            return false;
        }
        return true;
    }
    referee_.forwarded(operation);
    return forward(head, bodyStart, body);
}

bool ProxyConnection::forward(const RequestHead& head, const std::string& bodyStart,
                              BodyReader& body) {
    if (!openUpstream() || !sendAll(upstream_, stop_, head.raw) ||
        !sendAll(upstream_, stop_, bodyStart)) {
        upstreamFailed_ = true;
        return false;
    }
    std::string raw;
    std::string content;
    while (body.next(raw, content)) {
        if (!sendAll(upstream_, stop_, raw)) {
            upstreamFailed_ = true;
            return false;
        }
        raw.clear();
        content.clear();
    }
    return !body.failed();
}

bool ProxyConnection::answer(const RequestHead& head, const std::string& ippStart, BodyReader& body,
                             const Fault& fault) {
    switch (fault.kind) {
    case Fault::Kind::IppStatus: {
        // As cupsd does: take the whole request, then answer and keep the connection.
        if (head.expectsContinue && !sendToClient("HTTP/1.1 100 Continue\r\n\r\n"))
            return false;
        std::string raw;
        std::string content;
        while (body.next(raw, content)) {
            raw.clear();
            content.clear();
        }
        return !body.failed() && sendToClient(ippAnswer(ippStart, fault.ippStatus, fault.message));
    }
    case Fault::Kind::HttpStatus:
        // At once, as cupsd refuses a request from its head; the client reads
        // it while it waits for "100 Continue".
        sendToClient(httpAnswer(fault.httpStatus));
        ::shutdown(client_, SHUT_WR);
        return false;
    case Fault::Kind::Silence:
        return false;
    }
    return false;
}

bool ProxyConnection::openUpstream() {
    if (upstream_ >= 0)
        return true;
    upstream_ = connectTo(upstreamHost_, upstreamPort_);
    if (upstream_ < 0)
        return false;
    sendAtOnce(upstream_);
    answers_ = std::thread([this] { relayAnswers(); });
    return true;
}

void ProxyConnection::relayAnswers() {
    SocketStream upstream(upstream_, stop_);
    std::string data;
    while (upstream.readSome(data, kRelayPiece) && sendToClient(data))
        data.clear();
    if (closing_)
        return;
    // The server closed this connection: the client's goes too once it has all.
    awaitDelivery(client_);
    ::eventfd_write(upstreamGone_, 1);
}

bool ProxyConnection::sendToClient(std::string_view data) {
    const std::lock_guard lock(clientWrite_);
    return sendAll(client_, stop_, data);
}

void ProxyConnection::drainClient(SocketStream& client) {
    std::string ignored;
    while (client.readSome(ignored, kRelayPiece))
        ignored.clear();
}

} // namespace testsupport::ipp_proxy
