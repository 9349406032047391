/*
 * Turns a float or double into the shortest decimal text that reads back as the same value, using
 * std::to_chars with no format or precision.
 */
#include "platform/fake/number_text.h"

#include <array>
#include <charconv>

namespace platform::fake {
namespace {

template <typename T> std::string shortestText(T value) {
    std::array<char, 64> text{};
    // With no format or precision given, to_chars writes the shortest round-tripping form;
    // result.ptr marks the end of the text written, so the returned string excludes the unused,
    // zeroed rest of the buffer.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), result.ptr};
}

} // namespace

std::string numberText(float value) {
    return shortestText(value);
}

std::string numberText(double value) {
    return shortestText(value);
}

} // namespace platform::fake
