#pragma once

#include <cstdint>

namespace platform {

// Unit codes of lengths on a printer.
enum ScaleUnit : std::int16_t {
    kTwips = 1,
    kPoints = 2,
    kPixels = 3, // the device's own pixels
    kInches = 5,
    kMillimeters = 6,
    kCentimeters = 7,
    kHimetric = 8,
};

// `length` from one unit to another, exactly in double, rounded once to single.
// Raises RuntimeError for an unknown unit code or a result beyond single precision.
float convertLength(float length, std::int32_t fromUnit, std::int32_t toUnit,
                    double devicePixelsPerInch);

} // namespace platform
