/*
 * Reads an HTTP request's head into a RequestHead, then reads its body piece by piece through
 * BodyReader. The exact bytes read go into raw for forwarding, and only the payload goes into
 * content. A chunked body is walked through its size line and data, then the chunk's end. After
 * the zero-size chunk come trailer lines, up to the empty one.
 */
#include "tests/support/ipp_proxy/http_framing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace testsupport::ipp_proxy {
namespace {

constexpr std::size_t kPiece = 64 * 1024;

std::string lowered(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

// head is reset first so a failed parse leaves no earlier values; raw, taken by value, is moved
// into head.raw only at the end.
bool parseRequestHead(std::string raw, RequestHead& head) {
    head = RequestHead{};
    std::string_view rest(raw);
    const std::size_t lineEnd = rest.find("\r\n");
    const std::string_view requestLine = rest.substr(0, lineEnd);
    if (lineEnd == std::string_view::npos || requestLine.find(' ') == std::string_view::npos)
        return false;
    const bool post = requestLine.starts_with("POST ");
    // Past the request line and its CRLF. The header loop stops at the empty line, where find
    // returns 0.
    rest.remove_prefix(lineEnd + 2);

    bool isIppContent = false;
    std::size_t end;
    while ((end = rest.find("\r\n")) != std::string_view::npos && end > 0) {
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return false;
        const std::string name = lowered(trimmed(line.substr(0, colon)));
        const std::string value = lowered(trimmed(line.substr(colon + 1)));
        // Names and values are lowered and trimmed, so "Content-Length: 12" and
        // "content-length:12" both give 12. from_chars accepts a leading minus for a signed
        // length, hence the check.
        if (name == "content-length") {
            const auto [last, error] =
                std::from_chars(value.data(), value.data() + value.size(), head.length);
            if (error != std::errc() || head.length < 0)
                return false;
        } else if (name == "transfer-encoding") {
            head.chunked = value.find("chunked") != std::string::npos;
        } else if (name == "expect") {
            head.expectsContinue = value == "100-continue";
        } else if (name == "content-type") {
            isIppContent = value.starts_with("application/ipp");
        }
    }
    // A chunked body's size comes from its chunk lines, so any Content-Length is dropped.
    if (head.chunked)
        head.length = 0;
    // Only a POST whose Content-Type starts with application/ipp counts as IPP.
    head.ipp = post && isIppContent;
    head.raw = std::move(raw);
    return true;
}

BodyReader::BodyReader(SocketStream& stream, const RequestHead& head)
    : stream_(stream), chunked_(head.chunked),
      phase_(head.chunked ? Phase::ChunkSize : (head.length > 0 ? Phase::Data : Phase::Done)),
      remaining_(head.length) {}

// After a failure every later next returns false, and failed_ tells it apart from a normal end.
bool BodyReader::fail() {
    failed_ = true;
    phase_ = Phase::Done;
    return false;
}

bool BodyReader::next(std::string& raw, std::string& content) {
    std::string line;
    switch (phase_) {
    case Phase::Done:
        return false;
    case Phase::ChunkSize: {
        if (!stream_.readLine(line))
            return fail();
        const auto [last, error] =
            std::from_chars(line.data(), line.data() + line.size(), remaining_, 16);
        if (error != std::errc() || remaining_ < 0)
            return fail();
        raw += line;
        phase_ = remaining_ > 0 ? Phase::Data : Phase::Trailer;
        return true;
    }
    case Phase::Data: {
        std::string piece;
        // At most 64 KiB per call. A 150000-byte body takes at least three calls, and more if
        // readSome returns less.
        if (!stream_.readSome(piece, std::min<std::int64_t>(kPiece, remaining_)))
            return fail();
        raw += piece;
        content += piece;
        remaining_ -= static_cast<std::int64_t>(piece.size());
        if (remaining_ == 0)
            phase_ = chunked_ ? Phase::ChunkEnd : Phase::Done;
        return true;
    }
    case Phase::ChunkEnd:
        if (!stream_.readLine(line) || line != "\r\n")
            return fail();
        raw += line;
        phase_ = Phase::ChunkSize;
        return true;
    case Phase::Trailer:
        if (!stream_.readLine(line))
            return fail();
        raw += line;
        // Trailer lines are passed through into raw until the empty line that ends the body.
        if (line == "\r\n")
            phase_ = Phase::Done;
        return true;
    }
    return false;
}

} // namespace testsupport::ipp_proxy
