#pragma once

#include "platform/event_dispatch.h"

namespace platform {

// Reports a run-time error with the standard message box and on stderr.
class MessageBoxReporter : public ErrorReporter {
public:
    void report(const RuntimeError& error) override;
};

} // namespace platform
