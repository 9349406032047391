#pragma once

#include <functional>

// Runs body(i) for i in [0, count) on all cores. Each call must only write
// data of its own index, so the result never depends on scheduling.
void parallelFor(int count, const std::function<void(int)>& body);
