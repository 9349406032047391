#pragma once

#include "platform/call_observer.h"
#include "platform/runtime_error.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// While it lives, records every operation the layer announces, as
// "Operation target argument" (empty parts left out), and can make one of them
// fail. The failing call is recorded too, as the last one made.
class CallRecorder : public platform::CallObserver {
public:
    CallRecorder();
    ~CallRecorder() override;
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // The same calls without their arguments: "Operation target".
    const std::vector<std::string>& calls() const { return calls_; }
    // The lines of the given operation only.
    std::vector<std::string> linesOf(std::string_view operation) const;
    void clear();

    // The `occurrence`-th call (from 1) of `operation` on `target` raises
    // RuntimeError `number` instead of acting.
    void failAt(std::string operation, std::string target, int occurrence = 1,
                platform::ErrorNumber number = platform::ErrorNumber::InternalError);

    void onCall(std::string_view operation, std::string_view target,
                std::string_view argument) override;

private:
    struct Fault {
        std::string operation;
        std::string target;
        int remaining;
        platform::ErrorNumber number;
    };

    std::vector<std::string> lines_;
    std::vector<std::string> calls_;
    std::vector<std::string> operations_;
    std::optional<Fault> fault_;
};

} // namespace testsupport
