#pragma once

#include <string>
#include <vector>

namespace platform::cups {

// The queue names of every destination the CUPS server offers, in the order
// CUPS lists them. Lists nothing when the server cannot be reached.
std::vector<std::string> queueNames();

// The default destination as `lp` picks it (LPDEST, PRINTER, lpoptions, then
// the server's default), or empty when there is none.
std::string defaultQueueName();

} // namespace platform::cups
