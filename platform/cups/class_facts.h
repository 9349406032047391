#pragma once

#include "platform/cups/cups_queue.h"

#include <vector>

namespace platform::cups {

// What a class of queues is as one printer, from what the server says of the
// class itself (`own`, which names no paper) and of each of its `members`.
// A job to the class prints on whichever member takes it first.
QueueFacts classFacts(const QueueFacts& own, const std::vector<QueueFacts>& members);

} // namespace platform::cups
