/*
 * Finds loopback ports by binding to port 0 and asking the kernel which port it chose. freePort
 * gives the number up at once, while listenOnFreePort keeps the bound socket and listens on it.
 */
#include "tests/support/free_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {
namespace {

// Binds a new socket to a port of 127.0.0.1 the kernel picks; -1 on failure.
int bindToFreePort(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zeroed, so sin_port is 0 and bind lets the kernel pick the port, which getsockname then
    // reads back in network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (!bound) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

} // namespace

int freePort() {
    int port = 0;
    const int fd = bindToFreePort(port);
    if (fd < 0)
        throw std::runtime_error("No free port on 127.0.0.1");
    ::close(fd);
    return port;
}

int listenOnFreePort(int& port) {
    const int fd = bindToFreePort(port);
    // The port stays held because this socket is returned open, ready for accept.
    if (fd < 0 || ::listen(fd, SOMAXCONN) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw std::runtime_error("Cannot listen on 127.0.0.1");
    }
    return fd;
}

QString closedServer() {
    return QStringLiteral("localhost:%1").arg(freePort());
}

} // namespace testsupport
