/*
 * Each proxy connection reports its requests through arrived and forwarded. The test thread adds
 * rules and reads the record. One mutex guards the rules and both records.
 */
#include "tests/support/ipp_proxy/fault_rules.h"

#include <algorithm>
#include <stdexcept>

namespace testsupport::ipp_proxy {

void FaultRules::add(ipp_op_t operation, Fault fault, int times) {
    if (times < 1 && times != kEvery)
        throw std::invalid_argument("A fault applies once at least");
    const std::lock_guard lock(mutex_);
    rules_.push_back({operation, std::move(fault), times});
}

void FaultRules::clear() {
    const std::lock_guard lock(mutex_);
    rules_.clear();
}

std::optional<Fault> FaultRules::arrived(ipp_op_t operation) {
    const std::lock_guard lock(mutex_);
    received_.push_back(operation);
    // The first rule for the operation, in insertion order, applies. Later rules for it wait until
    // that one is used up, so nothing added after a kEvery rule for the same operation ever
    // applies.
    const auto rule = std::ranges::find(rules_, operation, &Rule::operation);
    if (rule == rules_.end())
        return std::nullopt;
    Fault fault = rule->fault;
    // The fault was copied out before erase, so it survives the rule's removal.
    if (rule->times != kEvery && --rule->times == 0)
        rules_.erase(rule);
    return fault;
}

void FaultRules::forwarded(ipp_op_t operation) {
    const std::lock_guard lock(mutex_);
    forwarded_.push_back(operation);
}

std::vector<ipp_op_t> FaultRules::receivedOperations() const {
    const std::lock_guard lock(mutex_);
    // Returned by value while locked, so the caller gets a snapshot that later requests do not
    // change.
    return received_;
}

std::vector<ipp_op_t> FaultRules::forwardedOperations() const {
    const std::lock_guard lock(mutex_);
    return forwarded_;
}

void FaultRules::clearRecord() {
    const std::lock_guard lock(mutex_);
    received_.clear();
    forwarded_.clear();
}

} // namespace testsupport::ipp_proxy
