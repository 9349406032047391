/*
 * One thread accepts clients on a loopback port and hands each client to a ProxyConnection. Every
 * connection shares the FaultRules and the stop pipe's read end. The public members only add or
 * read rules through Impl, and they may do so while those threads run. Closing the pipe's write
 * end stops the acceptor and the connections alike.
 */
#include "tests/support/ipp_fault_proxy.h"
#include "tests/support/free_port.h"
#include "tests/support/ipp_proxy/fault_rules.h"
#include "tests/support/ipp_proxy/proxy_connection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <list>
#include <stdexcept>
#include <thread>

namespace testsupport {

using ipp_proxy::Fault;
using ipp_proxy::ProxyConnection;

static_assert(IppFaultProxy::kEvery == ipp_proxy::FaultRules::kEvery);

// The listener and its thread, which starts a ProxyConnection per client.
class IppFaultProxy::Impl {
public:
    explicit Impl(const QString& upstream);
    ~Impl();

    int port() const { return port_; }
    ipp_proxy::FaultRules rules;

private:
    void acceptConnections();

    std::string upstreamHost_;
    int upstreamPort_ = 0;
    int port_ = 0;
    int listener_ = -1;
    // Closing the write end wakes every thread of the proxy for good.
    std::array<int, 2> stopPipe_{-1, -1};
    std::list<std::unique_ptr<ProxyConnection>> connections_;
    std::thread acceptor_;
};

IppFaultProxy::Impl::Impl(const QString& upstream) {
    // lastIndexOf keeps any colons in the host: "localhost:631" gives host "localhost" and port
    // 631. With no colon the port stays 0 and construction throws.
    const qsizetype colon = upstream.lastIndexOf(':');
    upstreamHost_ = upstream.left(colon).toStdString();
    upstreamPort_ = colon > 0 ? upstream.mid(colon + 1).toInt() : 0;
    if (upstreamHost_.empty() || upstreamPort_ <= 0)
        throw std::invalid_argument("Not host:port: " + upstream.toStdString());
    listener_ = listenOnFreePort(port_);
    // On failure the listener is closed here, since the destructor does not run for a constructor
    // that throws.
    if (::pipe2(stopPipe_.data(), O_CLOEXEC) != 0) {
        ::close(listener_);
        throw std::runtime_error("Cannot make a pipe");
    }
    // Started last, once every member it reads is set.
    acceptor_ = std::thread([this] { acceptConnections(); });
}

IppFaultProxy::Impl::~Impl() {
    ::close(stopPipe_[1]);
    // Closing the write end first makes the stop pipe readable for good, so the acceptor returns
    // and the join can finish.
    acceptor_.join();
    // Connections go only after the join, since until then the acceptor may still add to the list.
    // The pipe's read end closes after them because they were given it.
    connections_.clear();
    ::close(listener_);
    ::close(stopPipe_[0]);
}

void IppFaultProxy::Impl::acceptConnections() {
    for (;;) {
        std::array<pollfd, 2> fds{pollfd{listener_, POLLIN, 0}, pollfd{stopPipe_[0], POLLIN, 0}};
        // After EINTR the revents keep their initial 0, so the loop goes round and polls again.
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return;
        // Stop is checked before the listener, so no client is taken once the pipe has closed.
        if (fds[1].revents != 0)
            return;
        if (fds[0].revents == 0)
            continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // Finished connections are dropped only here, when a new client arrives. The list
        // therefore holds the live ones plus any that finished since the last accept.
        std::erase_if(connections_, [](const auto& connection) { return connection->finished(); });
        connections_.push_back(std::make_unique<ProxyConnection>(
            client, stopPipe_[0], upstreamHost_, upstreamPort_, rules));
    }
}

IppFaultProxy::IppFaultProxy(const QString& upstream) : impl_(std::make_unique<Impl>(upstream)) {}

IppFaultProxy::~IppFaultProxy() = default;

QString IppFaultProxy::server() const {
    return QStringLiteral("localhost:%1").arg(impl_->port());
}

void IppFaultProxy::answerIpp(ipp_op_t operation, ipp_status_t status, int times,
                              const std::string& message) {
    impl_->rules.add(operation, {Fault::Kind::IppStatus, status, HTTP_STATUS_OK, message}, times);
}

void IppFaultProxy::answerHttp(ipp_op_t operation, http_status_t status, int times) {
    impl_->rules.add(operation, {Fault::Kind::HttpStatus, IPP_STATUS_OK, status, {}}, times);
}

void IppFaultProxy::stayQuiet(ipp_op_t operation, int times) {
    impl_->rules.add(operation, {Fault::Kind::Silence, IPP_STATUS_OK, HTTP_STATUS_OK, {}}, times);
}

void IppFaultProxy::clearFaults() {
    impl_->rules.clear();
}

std::vector<ipp_op_t> IppFaultProxy::received() const {
    return impl_->rules.receivedOperations();
}

std::vector<ipp_op_t> IppFaultProxy::forwarded() const {
    return impl_->rules.forwardedOperations();
}

void IppFaultProxy::clearRecord() {
    impl_->rules.clearRecord();
}

} // namespace testsupport
