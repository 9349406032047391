#pragma once

// Exp, log and pow built from plain IEEE arithmetic only, so that the
// generated pictures do not depend on which libm code path a CPU selects.
namespace fmath {

double exp(double x);
double log(double x);
double pow(double base, double exponent);

// A cheap, continuous base-2 logarithm, within 0.01 of the true one.
double roughLog2(double x);

inline double clamp01(double x) {
    return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x);
}
inline double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

inline double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

} // namespace fmath
