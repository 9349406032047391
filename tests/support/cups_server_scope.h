#pragma once

#include "tests/support/environment_scope.h"

#include <QString>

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
    EnvironmentScope environment_;
};

} // namespace testsupport
