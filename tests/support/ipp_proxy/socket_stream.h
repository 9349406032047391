#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport::ipp_proxy {

// Blocking, buffered reads on a socket that give up as soon as `stop` turns
// readable (the proxy closes the write end of one pipe to end every thread),
// or `interrupt` while it is set.
class SocketStream {
public:
    SocketStream(int socket, int stop) : socket_(socket), stop_(stop) {}

    // -1 for none.
    void setInterrupt(int interrupt) { interrupt_ = interrupt; }

    // Appends what has arrived, at most `max` bytes; false at the end of the
    // stream, on an error or on stop.
    bool readSome(std::string& out, std::size_t max);
    // Appends one line with its CRLF.
    bool readLine(std::string& out);
    // The head of an HTTP message, up to and including its empty line; empty
    // lines before it are skipped.
    bool readHead(std::string& out);

private:
    bool fill();

    int socket_;
    int stop_;
    int interrupt_ = -1;
    std::string buffer_;
};

// Writes all of `data` to the socket unless it fails or `stop` turns readable.
bool sendAll(int socket, int stop, std::string_view data);

// A socket connected to `host`:`port` (IPv4), or -1.
int connectTo(const std::string& host, int port);

} // namespace testsupport::ipp_proxy
