#pragma once

#include <cstdint>

// A linear-light colour; components are usually in 0..1 but may exceed 1
// before tone mapping.
struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
inline Rgb operator*(Rgb a, double s) {
    return {a.r * s, a.g * s, a.b * s};
}
inline Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A stored 8-bit colour.
struct Rgb8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb8&) const = default;
};

// An 8-bit sRGB colour written as in a paint program, turned to linear light.
Rgb fromSrgb(int r, int g, int b);

// One linear channel to an 8-bit sRGB value; dither is in steps of 1/255.
std::uint8_t encodeSrgb(double linear, double dither);
