#pragma once

#include <string>
#include <string_view>

namespace platform {

// Every layer operation announces itself here before it acts. Tests install an
// observer to record the exact sequence of operations or to make a chosen one
// fail (the observer throws RuntimeError); the program installs none.
class CallObserver {
public:
    virtual ~CallObserver() = default;
    // `target` names the control, printer or picture the operation acts on;
    // `argument` is its argument as text, empty when it has none.
    virtual void onCall(std::string_view operation, std::string_view target,
                        std::string_view argument) = 0;
};

void setCallObserver(CallObserver* observer);
void announceCall(std::string_view operation, std::string_view target,
                  std::string_view argument = {});

} // namespace platform
