/*
 * Opens bounded connections to the print server that libcups names and words the last request's
 * failure. Each connection gets a wait limit of kServerBoundSeconds, and each constructed server
 * records its name in a set kept for the whole process. Because of that set, connectUnlessAbsent
 * tolerates a silent server only when nothing names one and no server of that name has answered in
 * this run. The timeout callback sets timedOut_, which failed() and cause() read together with
 * cupsLastError().
 */
#include "platform/cups/print_server.h"

#include "platform/runtime_error.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <strings.h>

namespace platform::cups {
namespace {

http_t* connectToServer() {
    // The 1 asks for a blocking connection, and the wait is kServerBoundSeconds turned into
    // milliseconds.
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        kServerBoundSeconds * 1000, nullptr);
}

// Servers reached in this run: once one has answered, losing it is a failure.
std::set<std::string>& serversReached() {
    // A function-local static, so the set is built on first use and shared by every PrintServer.
    static std::set<std::string> names;
    return names;
}

bool namesServer(const std::string& clientConf) {
    std::ifstream file(clientConf);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string directive;
        std::string value;
        // Only a line with both a directive and a value counts, and the directive matches in any
        // case, so "servername host" names a server while a bare "ServerName" does not.
        if (words >> directive >> value && strcasecmp(directive.c_str(), "ServerName") == 0)
            return true;
    }
    return false;
}

// Whether the user or the system chose a server, as libcups reads the choice.
bool serverIsNamed() {
    const char* variable = std::getenv("CUPS_SERVER");
    if (variable && *variable)
        return true;
    const char* root = std::getenv("CUPS_SERVERROOT");
    // An empty CUPS_SERVERROOT counts as unset, falling back to /etc/cups.
    if (namesServer(std::string(root && *root ? root : "/etc/cups") + "/client.conf"))
        return true;
    const char* home = std::getenv("HOME");
    return home && namesServer(std::string(home) + "/.cups/client.conf");
}

constexpr const char* kNoAnswer = "it does not answer";

http_t* connectOrFail(const std::string& purpose) {
    http_t* http = connectToServer();
    if (!http)
        raise(ErrorNumber::PrinterError,
              purpose + " on the print server " + PrintServer::name() + ": " + kNoAnswer);
    return http;
}

} // namespace

PrintServer::PrintServer(const std::string& purpose) : PrintServer(connectOrFail(purpose)) {}

PrintServer::PrintServer(http_t* http) : http_(http) {
    serversReached().insert(name());
    httpSetTimeout(http_, kServerBoundSeconds, &PrintServer::giveUp, this);
}

PrintServer::~PrintServer() {
    httpClose(http_);
}

std::unique_ptr<PrintServer> PrintServer::connectUnlessAbsent(const std::string& purpose) {
    // When a server is named or answered before, the raising constructor is used, so silence
    // becomes a printer error instead of null.
    if (serverIsNamed() || serversReached().contains(name()))
        return std::make_unique<PrintServer>(purpose);
    http_t* http = connectToServer();
    if (!http)
        return nullptr;
    // make_unique cannot reach the private constructor, so the object is created with new.
    return std::unique_ptr<PrintServer>(new PrintServer(http));
}

std::string PrintServer::name() {
    std::string name = cupsServer();
    // A local socket path starts with '/' and takes no port; a host gets its port, as in
    // localhost:631.
    if (!name.starts_with('/'))
        name += ':' + std::to_string(ippPort());
    return name;
}

int PrintServer::giveUp(http_t*, void* self) {
    static_cast<PrintServer*>(self)->timedOut_ = true;
    // Returning 0 tells libcups to stop waiting instead of extending the wait.
    return 0;
}

bool PrintServer::failed(ipp_status_t expected) const {
    const ipp_status_t status = cupsLastError();
    // Statuses up to successful-ok-conflicting-attributes count as success, and `expected` excuses
    // one more, such as a not-found reply when absence is acceptable.
    return timedOut_ || (status > IPP_STATUS_OK_CONFLICTING && status != expected);
}

std::string PrintServer::cause() const {
    if (timedOut_)
        return "no reply within " + std::to_string(kServerBoundSeconds) + " seconds";
    const ipp_status_t status = cupsLastError();
    const std::string text = cupsLastErrorString() ? cupsLastErrorString() : "";
    // Without an IPP answer libcups keeps the HTTP status or the failed socket
    // call's text, which may be no more than "Success".
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return text.empty() || text == "Success" ? kNoAnswer : text;
    const std::string keyword = ippErrorString(status);
    // When the text adds nothing beyond the keyword, only the keyword is given; otherwise both
    // appear, as in "Printer busy (server-error-busy)".
    if (text.empty() || text == keyword)
        return keyword;
    return text + " (" + keyword + ")";
}

std::string PrintServer::failure(const std::string& what) const {
    return what + " on the print server " + name() + ": " + cause();
}

void PrintServer::fail(const std::string& what) const {
    raise(ErrorNumber::PrinterError, failure(what));
}

} // namespace platform::cups
