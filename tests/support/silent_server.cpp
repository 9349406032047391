/*
 * Holds the socket that listenOnFreePort returns until destruction and formats port_ as a
 * localhost server name.
 */
#include "tests/support/silent_server.h"
#include "tests/support/free_port.h"

#include <unistd.h>

namespace testsupport {

SilentServer::SilentServer() {
    socket_ = listenOnFreePort(port_);
}

SilentServer::~SilentServer() {
    ::close(socket_);
}

QString SilentServer::server() const {
    return QStringLiteral("localhost:%1").arg(port_);
}

} // namespace testsupport
