/*
 * Keeps one process-wide observer pointer, and announceCall forwards each operation to it.
 */
#include "platform/call_observer.h"

namespace platform {
namespace {
CallObserver* currentObserver = nullptr;
}

void setCallObserver(CallObserver* observer) {
    currentObserver = observer;
}

void announceCall(std::string_view operation, std::string_view target, std::string_view argument) {
    // With no observer installed, an announcement does nothing.
    if (currentObserver)
        currentObserver->onCall(operation, target, argument);
}

} // namespace platform
