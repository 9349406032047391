/*
 * Buffered, blocking reads and complete writes on a socket, where every wait goes through poll so
 * that the stop descriptor, or the stream's interrupt descriptor, ends it at once. fill() adds the
 * result of one recv to buffer_. readSome, readLine and readHead take their result from the front
 * of that buffer and call fill() only when it lacks what they need. Bytes past a line or a head
 * stay buffered for the next read.
 */
#include "tests/support/ipp_proxy/socket_stream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace testsupport::ipp_proxy {
namespace {

// This bounds the buffer while a line end or head end is still missing: once the buffer holds more
// than this and none is found, the read fails instead of growing without end.
constexpr std::size_t kMaxHead = 64 * 1024;

// Waits until `socket` is ready for `events`; false on error or when `stop`
// or `interrupt` (unless -1) turns readable.
bool waitFor(int socket, short events, int stop, int interrupt = -1) {
    for (;;) {
        std::array<pollfd, 3> fds{pollfd{socket, events, 0}, pollfd{stop, POLLIN, 0},
                                  pollfd{interrupt, POLLIN, 0}};
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // Any revents on stop or interrupt ends the wait, hangup and error included. With
        // interrupt at -1, poll ignores that entry and leaves its revents at 0.
        if (fds[1].revents != 0 || fds[2].revents != 0)
            return false;
        if (fds[0].revents != 0)
            return true;
    }
}

} // namespace

bool SocketStream::fill() {
    if (!waitFor(socket_, POLLIN, stop_, interrupt_))
        return false;
    std::array<char, 16 * 1024> chunk;
    ssize_t count;
    do
        count = ::recv(socket_, chunk.data(), chunk.size(), 0);
    while (count < 0 && errno == EINTR);
    // Zero means the peer closed its side, so a closed stream and an error both end it.
    if (count <= 0)
        return false;
    buffer_.append(chunk.data(), static_cast<std::size_t>(count));
    return true;
}

bool SocketStream::readSome(std::string& out, std::size_t max) {
    if (buffer_.empty() && !fill())
        return false;
    const std::size_t count = std::min(max, buffer_.size());
    out.append(buffer_, 0, count);
    buffer_.erase(0, count);
    return true;
}

bool SocketStream::readLine(std::string& out) {
    std::size_t end;
    while ((end = buffer_.find("\r\n")) == std::string::npos) {
        if (buffer_.size() > kMaxHead || !fill())
            return false;
    }
    out.append(buffer_, 0, end + 2);
    buffer_.erase(0, end + 2);
    return true;
}

bool SocketStream::readHead(std::string& out) {
    for (;;) {
        // Empty lines before a head are dropped, so a returned head never starts with one.
        while (buffer_.starts_with("\r\n"))
            buffer_.erase(0, 2);
        const std::size_t end = buffer_.find("\r\n\r\n");
        if (end != std::string::npos) {
            out.append(buffer_, 0, end + 4);
            buffer_.erase(0, end + 4);
            return true;
        }
        if (buffer_.size() > kMaxHead || !fill())
            return false;
    }
}

bool sendAll(int socket, int stop, std::string_view data) {
    while (!data.empty()) {
        if (!waitFor(socket, POLLOUT, stop))
            return false;
        // With MSG_NOSIGNAL, a write to a peer that has closed returns an error instead of raising
        // SIGPIPE.
        const ssize_t count = ::send(socket, data.data(), data.size(), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

int connectTo(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses) != 0)
        return -1;
    int fd = -1;
    for (const addrinfo* address = addresses; address && fd < 0; address = address->ai_next) {
        fd =
            ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (fd >= 0 && ::connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(addresses);
    return fd;
}

} // namespace testsupport::ipp_proxy
