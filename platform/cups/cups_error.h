#pragma once

#include <string>

namespace platform::cups {

// Why the last request to CUPS failed, in words for the user.
std::string lastCupsError();

} // namespace platform::cups
