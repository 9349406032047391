#pragma once

#include <string>
#include <vector>

namespace platform::cups {

// The queue names of every destination the CUPS server offers, in the order
// CUPS lists them; none where there is no print system at all. Raises a
// printer error naming the server when it cannot list them.
std::vector<std::string> queueNames();

// The default destination as `lp` picks it (LPDEST, PRINTER, lpoptions, then
// the server's default), or empty when there is none. Raises a printer error
// when the server cannot say.
std::string defaultQueueName();

} // namespace platform::cups
