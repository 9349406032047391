#pragma once

#include <QString>

namespace testsupport {

// A port of 127.0.0.1 that nothing listened on a moment ago. Throws
// std::runtime_error when there is none.
int freePort();

// A socket listening on a free port of 127.0.0.1; `port` receives the port.
// Throws std::runtime_error when it cannot be made.
int listenOnFreePort(int& port);

// "localhost:PORT" of a port where nothing listens: connecting is refused.
QString closedServer();

} // namespace testsupport
