#pragma once

#include "platform/picture.h"

#include <string_view>

namespace platform {

// The stored picture of that file name, built into the program. Its bytes stay
// where they are stored; raises RuntimeError when there is no such picture.
Picture loadStoredPicture(std::string_view fileName);

} // namespace platform
