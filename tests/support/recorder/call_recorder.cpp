/*
 * Records each announced call three ways, in three parallel vectors kept the same length: its full
 * line, its line without the argument, and its operation. It can also raise an error on one chosen
 * call. The constructor registers this object as the platform observer and the destructor
 * unregisters it, so recording lasts exactly as long as the object.
 */
#include "tests/support/recorder/call_recorder.h"

#include <utility>

namespace testsupport {
namespace {

void appendPart(std::string& line, std::string_view part) {
    // An empty part adds nothing, so no doubled or trailing spaces appear.
    if (part.empty())
        return;
    if (!line.empty())
        line += ' ';
    line += part;
}

} // namespace

CallRecorder::CallRecorder() {
    platform::setCallObserver(this);
}

CallRecorder::~CallRecorder() {
    platform::setCallObserver(nullptr);
}

std::vector<std::string> CallRecorder::linesOf(std::string_view operation) const {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (operations_[i] == operation)
            found.push_back(lines_[i]);
    }
    return found;
}

void CallRecorder::clear() {
    lines_.clear();
    calls_.clear();
    operations_.clear();
}

void CallRecorder::failAt(std::string operation, std::string target, int occurrence,
                          platform::ErrorNumber number) {
    fault_ = Fault{std::move(operation), std::move(target), occurrence, number};
}

void CallRecorder::onCall(std::string_view operation, std::string_view target,
                          std::string_view argument) {
    std::string call(operation);
    appendPart(call, target);
    std::string line = call;
    appendPart(line, argument);
    operations_.emplace_back(operation);
    calls_.push_back(std::move(call));
    lines_.push_back(std::move(line));

    // remaining counts down on matching calls only. The fault is reset before the raise, so later
    // matching calls go through.
    if (fault_ && fault_->operation == operation && fault_->target == target &&
        --fault_->remaining == 0) {
        const platform::ErrorNumber number = fault_->number;
        fault_.reset();
        platform::raise(number, "injected failure");
    }
}

} // namespace testsupport
