#include "tests/support/cups_server_scope.h"

#include <cups/cups.h>

namespace testsupport {

CupsServerScope::CupsServerScope(const QString& server) {
    if (qEnvironmentVariableIsSet("CUPS_SERVER"))
        savedEnvironment_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", server.toUtf8());
    // Also drops the thread's cached connection to the former server.
    cupsSetServer(server.toUtf8().constData());
}

CupsServerScope::~CupsServerScope() {
    if (savedEnvironment_)
        qputenv("CUPS_SERVER", *savedEnvironment_);
    else
        qunsetenv("CUPS_SERVER");
    // libcups takes the server from CUPS_SERVER again.
    cupsSetServer(nullptr);
}

} // namespace testsupport
