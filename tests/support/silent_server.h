#pragma once

#include <QString>

namespace testsupport {

// A port of 127.0.0.1 that takes connections and never answers on them: the
// kernel completes each connection and keeps what the client sends, and
// nothing ever reads it. Connections end when the object goes.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // "localhost:PORT", as CUPS_SERVER holds it.
    QString server() const;

private:
    int socket_ = -1;
    int port_ = 0;
};

} // namespace testsupport
