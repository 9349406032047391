/*
 * Builds the replies the proxy sends in place of the upstream's. One is a complete HTTP 200
 * carrying an IPP response that echoes the request's version and request-id. The other is a
 * bodiless HTTP status that announces the connection's close.
 */
#include "tests/support/ipp_proxy/fault_answer.h"

#include <cups/cups.h>

#include <cstdint>

namespace testsupport::ipp_proxy {
namespace {

// Writer for ippWriteIO: it appends to the std::string given as context and reports every byte as
// taken, so the write never stops short.
ssize_t appendTo(void* context, ipp_uchar_t* data, size_t length) {
    static_cast<std::string*>(context)->append(reinterpret_cast<const char*>(data), length);
    return static_cast<ssize_t>(length);
}

int byteAt(std::string_view data, std::size_t index) {
    // Goes through unsigned char so bytes from 0x80 up give 128 to 255, not negative values.
    return static_cast<unsigned char>(data[index]);
}

} // namespace

std::string ippAnswer(std::string_view request, ipp_status_t status, const std::string& message) {
    ipp_t* response = ippNew();
    ippSetVersion(response, byteAt(request, 0), byteAt(request, 1));
    ippSetStatusCode(response, status);
    // Bytes 4 to 7 are the request-id, big-endian: 00 00 01 02 gives 258.
    ippSetRequestId(response, static_cast<int>((std::uint32_t(byteAt(request, 4)) << 24) |
                                               (std::uint32_t(byteAt(request, 5)) << 16) |
                                               (std::uint32_t(byteAt(request, 6)) << 8) |
                                               std::uint32_t(byteAt(request, 7))));
    ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr,
                 "utf-8");
    ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "attributes-natural-language",
                 nullptr, "en");
    if (!message.empty())
        ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr,
                     message.c_str());
    std::string body;
    ippWriteIO(&body, appendTo, 1, nullptr, response);
    ippDelete(response);

    // Content-Length is the encoded body's size, so the client reads exactly the IPP message and
    // the connection stays usable.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string httpAnswer(http_status_t status) {
    return "HTTP/1.1 " + std::to_string(status) + ' ' + httpStatus(status) +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

} // namespace testsupport::ipp_proxy
