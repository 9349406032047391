#pragma once

#include "platform/runtime_error.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace printing {

// Arithmetic that fails like the run-time's: a division by zero raises
// DivisionByZero; zero by zero and any result out of range raise Overflow;
// underflow and rounding raise nothing.

inline double checkedResult(double result) {
    if (!std::isfinite(result))
        platform::raise(platform::ErrorNumber::Overflow);
    return result;
}

inline double checkedDivide(double dividend, double divisor) {
    if (divisor == 0.0 && dividend != 0.0 && !std::isnan(dividend))
        platform::raise(platform::ErrorNumber::DivisionByZero);
    return checkedResult(dividend / divisor);
}

inline double checkedMultiply(double a, double b) {
    return checkedResult(a * b);
}

// Rounded once to single precision; a value beyond its range is an overflow.
inline float checkedSingle(double value) {
    if (std::fabs(checkedResult(value)) > std::numeric_limits<float>::max())
        platform::raise(platform::ErrorNumber::Overflow);
    return static_cast<float>(value);
}

// A 16-bit signed result; outside its range an overflow.
inline std::int16_t checkedInt16(int value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        platform::raise(platform::ErrorNumber::Overflow);
    return static_cast<std::int16_t>(value);
}

} // namespace printing
