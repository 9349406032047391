#pragma once

#include <string>

namespace platform::fake {

// The shortest text that reads back as the same value, e.g. "836.55".
std::string numberText(float value);
std::string numberText(double value);

} // namespace platform::fake
