#pragma once

#include "platform/picture.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>

namespace platform {

// A number as it appears in an announced call: the shortest text that reads back
// as the same value ("32808", "875.95").
template <std::floating_point T> std::string callText(T value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The arguments of a conversion: "32808 8 1".
inline std::string conversionCallText(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    return callText(length) + ' ' + std::to_string(fromUnit) + ' ' + std::to_string(toUnit);
}

// The arguments of a drawing: the picture's name, then x, y, width and height.
inline std::string drawingCallText(const Picture& picture, float x, float y, double width,
                                   double height) {
    return picture.name() + ' ' + callText(x) + ' ' + callText(y) + ' ' + callText(width) + ' ' +
           callText(height);
}

} // namespace platform
