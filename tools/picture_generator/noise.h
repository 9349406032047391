#pragma once

#include <cstdint>

// Deterministic noise functions driven by an integer hash.
namespace noise {

std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Uniform value in [0, 1) for a lattice point.
double hash01(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smooth 1D value noise in [-1, 1].
double value1(double x, std::uint32_t seed);

// Gradient noise in about [-1, 1].
double gradient(double x, double y, std::uint32_t seed);

// Value noise in [-1, 1] with its partial derivatives.
struct Sample {
    double value = 0.0;
    double dx = 0.0;
    double dy = 0.0;
};
Sample valueWithSlope(double x, double y, std::uint32_t seed);

// Fractal sum of gradient noise; a fractional octave count fades the last
// octave in, so detail can follow the distance without popping.
double fbm(double x, double y, double octaves, std::uint32_t seed, double gain = 0.5);

// Ridged multifractal in about [0, 1]: sharp crests, smooth valleys.
double ridged(double x, double y, double octaves, std::uint32_t seed);

// Fractal sum whose finer octaves fade on steep ground, which looks like
// eroded terrain. Result in about [-1, 1].
double eroded(double x, double y, double octaves, std::uint32_t seed);

// Distances to the nearest and second nearest of the jittered cell points.
struct Cells {
    double nearest = 0.0;
    double second = 0.0;
    std::uint32_t id = 0;
};
Cells cellular(double x, double y, std::uint32_t seed);

} // namespace noise
