/*
 * Converts between 8-bit sRGB and linear light with the sRGB transfer curve, using fmath for the
 * powers; decoding reads from a 256-entry table built once, on first use.
 */
#include "colour.h"

#include "fmath.h"

#include <array>

namespace {

double decode(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : fmath::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

Rgb fromSrgb(int r, int g, int b) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[static_cast<std::size_t>(i)] = decode(i);
        return t;
    }();
    // Only the low 8 bits of each argument are used, so 256 reads as 0 and -1 as 255.
    return {table[static_cast<std::size_t>(r & 255)], table[static_cast<std::size_t>(g & 255)],
            table[static_cast<std::size_t>(b & 255)]};
}

std::uint8_t encodeSrgb(double linear, double dither) {
    // Highlights roll off instead of clipping hard.
    if (linear > 0.8)
        linear = 0.8 + 0.2 * (1.0 - fmath::exp(-(linear - 0.8) / 0.2));
    if (linear < 0.0)
        linear = 0.0;
    const double c =
        linear <= 0.0031308 ? 12.92 * linear : 1.055 * fmath::pow(linear, 1.0 / 2.4) - 0.055;
    // Adding 0.5 before truncation rounds to the nearest step, and the dither shifts that rounding
    // threshold.
    const double v = c * 255.0 + 0.5 + dither;
    if (v <= 0.0)
        return 0;
    if (v >= 255.0)
        return 255;
    return static_cast<std::uint8_t>(v);
}
