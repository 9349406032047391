#include "platform/event_dispatch.h"

#include <exception>
#include <new>

namespace platform {

bool EventDispatch::dispatch(const std::function<void()>& handler) {
    // One event at a time: an event arriving while a handler runs (say, from a
    // nested event loop) or after a failure is not delivered.
    if (failed_ || running_)
        return false;
    running_ = true;
    std::exception_ptr failure;
    try {
        handler();
    } catch (...) {
        failure = std::current_exception();
    }
    running_ = false;
    if (!failure)
        return true;

    failed_ = true;
    try {
        std::rethrow_exception(failure);
    } catch (const RuntimeError& error) {
        reporter_.report(error);
    } catch (const std::bad_alloc&) {
        reporter_.report(
            RuntimeError(ErrorNumber::OutOfMemory, standardDescription(ErrorNumber::OutOfMemory)));
    } catch (const std::exception& error) {
        reporter_.report(RuntimeError(ErrorNumber::InternalError, error.what()));
    } catch (...) {
        reporter_.report(RuntimeError(ErrorNumber::InternalError,
                                      standardDescription(ErrorNumber::InternalError)));
    }
    return false;
}

} // namespace platform
