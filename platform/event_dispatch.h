#pragma once

#include "platform/runtime_error.h"

#include <functional>
#include <string_view>

namespace platform {

// The program's handlers of the window's events.
class EventHandlers {
public:
    virtual ~EventHandlers() = default;
    virtual void raiseLoad() = 0;
    // Runs the click handler of `control`; false when it has none.
    virtual bool raiseClick(std::string_view control) = 0;
};

// Shows a run-time error to the user and ends the program.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void report(const RuntimeError& error) = 0;
};

// Runs one handler at a time. A failure is reported once, here, and no further
// event reaches a handler afterwards.
class EventDispatch {
public:
    explicit EventDispatch(ErrorReporter& reporter) : reporter_(reporter) {}

    // False when the handler failed or an earlier one had.
    bool dispatch(const std::function<void()>& handler);
    bool hasFailed() const { return failed_; }

private:
    ErrorReporter& reporter_;
    bool running_ = false;
    bool failed_ = false;
};

} // namespace platform
