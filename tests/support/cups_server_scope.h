#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace testsupport {

// Points this process at another CUPS server while the object lives: the
// environment's CUPS_SERVER (for children and for libcups on any thread that
// has not chosen a server) and cupsSetServer on the calling thread. Both go
// back to what they were when the object goes, e.g. to a PrivateCups:
//     IppFaultProxy proxy(cups.server());
//     CupsServerScope scope(proxy.server());
class CupsServerScope {
public:
    explicit CupsServerScope(const QString& server);
    ~CupsServerScope();
    CupsServerScope(const CupsServerScope&) = delete;
    CupsServerScope& operator=(const CupsServerScope&) = delete;

private:
    std::optional<QByteArray> savedEnvironment_;
};

} // namespace testsupport
