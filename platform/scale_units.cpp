/*
 * Converts a printer length between unit codes by way of each unit's count per inch. It raises
 * RuntimeError for unknown codes or results beyond single precision.
 */
#include "platform/scale_units.h"

#include "platform/runtime_error.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

double unitsPerInch(std::int32_t unit, double devicePixelsPerInch) {
    switch (unit) {
    case kTwips:
        return 1440.0;
    case kPoints:
        return 72.0;
    case kPixels:
        return devicePixelsPerInch;
    case kInches:
        return 1.0;
    case kMillimeters:
        return 25.4;
    case kCentimeters:
        return 2.54;
    case kHimetric:
        return 2540.0;
    default:
        // Any other code, such as 0 or 4, raises; raise never returns, so no value follows.
        raise(ErrorNumber::InvalidProcedureCall);
    }
}

} // namespace

float convertLength(float length, std::int32_t fromUnit, std::int32_t toUnit,
                    double devicePixelsPerInch) {
    const double from = unitsPerInch(fromUnit, devicePixelsPerInch);
    const double to = unitsPerInch(toUnit, devicePixelsPerInch);
    // Example: 720 twips to points is 720 * 72 / 1440 = 36.
    const double result = double{length} * to / from;
    if (!std::isfinite(result) || std::fabs(result) > std::numeric_limits<float>::max())
        raise(ErrorNumber::Overflow);
    return static_cast<float>(result);
}

} // namespace platform
