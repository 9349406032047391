/*
 * Runs body over all indices on one thread per reported core, the calling thread being one of
 * them; workers draw indices one at a time from a shared atomic counter, so uneven bodies balance
 * out.
 */
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void parallelFor(int count, const std::function<void(int)>& body) {
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < count; i = next++)
            body(i);
    };
    // hardware_concurrency may report 0; with one core no thread is spawned and the caller runs
    // everything.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < cores; ++t)
        threads.emplace_back(worker);
    worker();
    for (auto& thread : threads)
        thread.join();
}
