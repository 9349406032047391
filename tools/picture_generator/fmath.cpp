/*
 * Computes exp by reducing x to k·ln2 + r, summing a Taylor series and scaling with ldexp. log
 * splits off the binary exponent and sums an atanh series. pow is exp(exponent·log(base)), and
 * roughLog2 fits a quadratic across each power of two.
 */
#include "fmath.h"

#include <cmath>

namespace fmath {

namespace {
constexpr double ln2 = 0.693147180559945309417;
constexpr double invLn2 = 1.442695040888963407360;
} // namespace

double exp(double x) {
    if (x < -700.0)
        return 0.0;
    // The clamp keeps k inside ldexp's exponent range; inputs below −700 return 0 directly.
    if (x > 700.0)
        x = 700.0;
    const double k = std::floor(x * invLn2 + 0.5);
    const double r = x - k * ln2;
    // Taylor series; |r| <= ln2 / 2 keeps 13 terms well below 1e-15.
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 13; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double log(double x) {
    if (x <= 0.0)
        return -1.0e300;
    int e = 0;
    double m = std::frexp(x, &e);
    // Moving the mantissa from [0.5, 1) to [0.707, 1.414) keeps s small so that 13 series terms
    // suffice.
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        --e;
    }
    // log(m) = 2 atanh(s) with s = (m - 1) / (m + 1), |s| < 0.172.
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    double power = s;
    double sum = 0.0;
    for (int n = 1; n <= 25; n += 2) {
        sum += power / n;
        power *= s2;
    }
    return e * ln2 + 2.0 * sum;
}

double roughLog2(double x) {
    if (x <= 0.0)
        return -1.0e300;
    int e = 0;
    const double y = 2.0 * std::frexp(x, &e) - 1.0; // mantissa - 1, in [0, 1)
    // y(4 − y)/3 is 0 at y = 0 and 1 at y = 1, so the result is exact at powers of two and
    // continuous between them. For example, x = 3 gives e = 2 and y = 0.5, hence 1.583 against the
    // true 1.585.
    return (e - 1) + y * (4.0 - y) / 3.0;
}

double pow(double base, double exponent) {
    // Non-positive bases give 0 rather than a NaN or infinity.
    if (base <= 0.0)
        return 0.0;
    return exp(exponent * log(base));
}

} // namespace fmath
