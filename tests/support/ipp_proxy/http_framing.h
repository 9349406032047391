#pragma once

#include "tests/support/ipp_proxy/socket_stream.h"

#include <cstdint>
#include <string>

namespace testsupport::ipp_proxy {

// What the proxy needs to know of an HTTP request from its head.
struct RequestHead {
    std::string raw;  // as received, up to and including the empty line
    bool ipp = false; // a POST of application/ipp
    bool expectsContinue = false;
    bool chunked = false;
    std::int64_t length = 0; // Content-Length when not chunked
};

// Parses `raw` as read by SocketStream::readHead; false when it is no request.
bool parseRequestHead(std::string raw, RequestHead& head);

// Reads one message body off a stream step by step, giving both the bytes as
// sent (to forward them untouched) and the content once the chunked
// transfer-coding is taken off.
class BodyReader {
public:
    BodyReader(SocketStream& stream, const RequestHead& head);

    // Reads the next piece and appends it to `raw` and `content`; false once
    // the body has ended or the stream failed (failed() tells which).
    bool next(std::string& raw, std::string& content);
    bool failed() const { return failed_; }

private:
    enum class Phase { ChunkSize, Data, ChunkEnd, Trailer, Done };

    bool fail();

    SocketStream& stream_;
    bool chunked_;
    Phase phase_;
    std::int64_t remaining_;
    bool failed_ = false;
};

} // namespace testsupport::ipp_proxy
