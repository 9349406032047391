#pragma once

#include "tests/support/ipp_proxy/proxy_connection.h"

#include <deque>
#include <mutex>
#include <vector>

namespace testsupport::ipp_proxy {

// The faults set for IPP operations and the record of the requests, shared by
// the test's thread and every connection's.
class FaultRules : public Referee {
public:
    static constexpr int kEvery = -1;

    // The next `times` requests of `operation` (kEvery: all) get `fault`,
    // after those already set for it.
    void add(ipp_op_t operation, Fault fault, int times);
    void clear();

    std::optional<Fault> arrived(ipp_op_t operation) override;
    void forwarded(ipp_op_t operation) override;

    std::vector<ipp_op_t> receivedOperations() const;
    std::vector<ipp_op_t> forwardedOperations() const;
    void clearRecord();

private:
    struct Rule {
        ipp_op_t operation;
        Fault fault;
        int times;
    };

    mutable std::mutex mutex_;
    std::deque<Rule> rules_;
    std::vector<ipp_op_t> received_;
    std::vector<ipp_op_t> forwarded_;
};

} // namespace testsupport::ipp_proxy
