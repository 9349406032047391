#include "tests/support/cups_server_scope.h"

#include <cups/cups.h>

namespace testsupport {

CupsServerScope::CupsServerScope(const QString& server) {
    environment_.set("CUPS_SERVER", server.toUtf8());
    // Also drops the thread's cached connection to the former server.
    cupsSetServer(server.toUtf8().constData());
}

CupsServerScope::~CupsServerScope() {
    // libcups takes the server from CUPS_SERVER again, once it is put back.
    cupsSetServer(nullptr);
}

} // namespace testsupport
