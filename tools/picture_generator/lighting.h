#pragma once

#include "colour.h"
#include "fmath.h"
#include "vec3.h"

// Fraction of the detail octaves to use so that the finest one stays about
// two pixels wide.
inline double octavesFor(double wavelength, double footprint, double most) {
    const double n = fmath::roughLog2(wavelength / (2.0 * footprint));
    return n < 1.0 ? 1.0 : (n > most ? most : n);
}

// Blends a colour towards the haze colour over distance.
inline Rgb aerial(Rgb colour, Rgb haze, double distance, double clearDistance) {
    return mix(colour, haze, 1.0 - fmath::exp(-distance / clearDistance));
}

inline double glow(const Vec3& dir, const Vec3& toSun, double tightness) {
    const double c = dot(dir, toSun);
    return c <= 0.0 ? 0.0 : fmath::pow(c, tightness);
}
