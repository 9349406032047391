#pragma once

#include <cups/http.h>
#include <cups/ipp.h>

#include <string>
#include <string_view>

namespace testsupport::ipp_proxy {

// What the proxy does with an IPP request instead of forwarding it.
struct Fault {
    enum class Kind {
        IppStatus,  // an IPP response with `ippStatus`
        HttpStatus, // a bare HTTP `httpStatus`, then the connection closes
        Silence,    // nothing, ever
    };
    Kind kind = Kind::Silence;
    ipp_status_t ippStatus = IPP_STATUS_OK;
    http_status_t httpStatus = HTTP_STATUS_OK;
    std::string message; // status-message of an IPP response, if not empty
};

// A complete HTTP 200 answer whose body is an IPP response with the version
// and request-id of `request` (an IPP message's first 8 bytes at least).
std::string ippAnswer(std::string_view request, ipp_status_t status, const std::string& message);

// A complete HTTP answer with `status`, no body, announcing the connection's close.
std::string httpAnswer(http_status_t status);

} // namespace testsupport::ipp_proxy
