#include "tests/support/ipp_fault_proxy.h"
#include "tests/support/free_port.h"
#include "tests/support/ipp_proxy/proxy_connection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <deque>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {

using ipp_proxy::Fault;
using ipp_proxy::ProxyConnection;

class IppFaultProxy::Impl : public ipp_proxy::Referee {
public:
    explicit Impl(const QString& upstream);
    ~Impl();

    std::optional<Fault> arrived(ipp_op_t operation) override;
    void forwarded(ipp_op_t operation) override;

    void addFault(ipp_op_t operation, Fault fault, int times);

    int port = 0;
    mutable std::mutex mutex;
    std::vector<ipp_op_t> received;
    std::vector<ipp_op_t> forwardedOperations;

    struct Rule {
        ipp_op_t operation;
        Fault fault;
        int times;
    };
    std::deque<Rule> rules;

private:
    void acceptConnections();

    std::string upstreamHost_;
    int upstreamPort_ = 0;
    int listener_ = -1;
    // Closing the write end wakes every thread of the proxy for good.
    std::array<int, 2> stopPipe_{-1, -1};
    std::list<std::unique_ptr<ProxyConnection>> connections_;
    std::thread acceptor_;
};

IppFaultProxy::Impl::Impl(const QString& upstream) {
    const qsizetype colon = upstream.lastIndexOf(':');
    upstreamHost_ = upstream.left(colon).toStdString();
    upstreamPort_ = colon > 0 ? upstream.mid(colon + 1).toInt() : 0;
    if (upstreamHost_.empty() || upstreamPort_ <= 0)
        throw std::invalid_argument("Not host:port: " + upstream.toStdString());
    listener_ = listenOnFreePort(port);
    if (::pipe2(stopPipe_.data(), O_CLOEXEC) != 0) {
        ::close(listener_);
        throw std::runtime_error("Cannot make a pipe");
    }
    acceptor_ = std::thread([this] { acceptConnections(); });
}

IppFaultProxy::Impl::~Impl() {
    ::close(stopPipe_[1]);
    acceptor_.join();
    connections_.clear();
    ::close(listener_);
    ::close(stopPipe_[0]);
}

void IppFaultProxy::Impl::acceptConnections() {
    for (;;) {
        std::array<pollfd, 2> fds{pollfd{listener_, POLLIN, 0}, pollfd{stopPipe_[0], POLLIN, 0}};
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return;
        if (fds[1].revents != 0)
            return;
        if (fds[0].revents == 0)
            continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        std::erase_if(connections_, [](const auto& connection) { return connection->finished(); });
        connections_.push_back(std::make_unique<ProxyConnection>(
            client, stopPipe_[0], upstreamHost_, upstreamPort_, *this));
    }
}

std::optional<Fault> IppFaultProxy::Impl::arrived(ipp_op_t operation) {
    const std::lock_guard lock(mutex);
    received.push_back(operation);
    const auto rule = std::ranges::find(rules, operation, &Rule::operation);
    if (rule == rules.end())
        return std::nullopt;
    Fault fault = rule->fault;
    if (rule->times != kEvery && --rule->times == 0)
        rules.erase(rule);
    return fault;
}

void IppFaultProxy::Impl::forwarded(ipp_op_t operation) {
    const std::lock_guard lock(mutex);
    forwardedOperations.push_back(operation);
}

void IppFaultProxy::Impl::addFault(ipp_op_t operation, Fault fault, int times) {
    if (times < 1 && times != kEvery)
        throw std::invalid_argument("A fault applies once at least");
    const std::lock_guard lock(mutex);
    rules.push_back({operation, std::move(fault), times});
}

IppFaultProxy::IppFaultProxy(const QString& upstream) : impl_(std::make_unique<Impl>(upstream)) {}

IppFaultProxy::~IppFaultProxy() = default;

QString IppFaultProxy::server() const {
    return QStringLiteral("localhost:%1").arg(impl_->port);
}

void IppFaultProxy::answerIpp(ipp_op_t operation, ipp_status_t status, int times,
                              const std::string& message) {
    impl_->addFault(operation, {Fault::Kind::IppStatus, status, HTTP_STATUS_OK, message}, times);
}

void IppFaultProxy::answerHttp(ipp_op_t operation, http_status_t status, int times) {
    impl_->addFault(operation, {Fault::Kind::HttpStatus, IPP_STATUS_OK, status, {}}, times);
}

void IppFaultProxy::stayQuiet(ipp_op_t operation, int times) {
    impl_->addFault(operation, {Fault::Kind::Silence, IPP_STATUS_OK, HTTP_STATUS_OK, {}}, times);
}

void IppFaultProxy::clearFaults() {
    const std::lock_guard lock(impl_->mutex);
    impl_->rules.clear();
}

std::vector<ipp_op_t> IppFaultProxy::received() const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

std::vector<ipp_op_t> IppFaultProxy::forwarded() const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->forwardedOperations;
}

void IppFaultProxy::clearRecord() {
    const std::lock_guard lock(impl_->mutex);
    impl_->received.clear();
    impl_->forwardedOperations.clear();
}

} // namespace testsupport
