/*
 * Builds every noise function from one integer hash of a lattice cell and a seed, so each result
 * depends only on the coordinates and the seed. The single-layer functions find the containing
 * cell with floor, take the fractional offset and blend hashed corner data with the quintic fade
 * curve. The fractal sums call gradient or valueWithSlope once per octave, passing seed plus the
 * octave index, and move the point with nextOctave, which rotates it, scales it by 2 and shifts
 * it. A fractional octave count weights the last octave by its fraction.
 */
#include "noise.h"

#include <cmath>

namespace noise {

namespace {

// The 16 unit directions at steps of 22.5 degrees.
constexpr double dirs[16][2] = {
    {1.0, 0.0},
    {0.9238795325112867, 0.3826834323650898},
    {0.7071067811865476, 0.7071067811865476},
    {0.3826834323650898, 0.9238795325112867},
    {0.0, 1.0},
    {-0.3826834323650898, 0.9238795325112867},
    {-0.7071067811865476, 0.7071067811865476},
    {-0.9238795325112867, 0.3826834323650898},
    {-1.0, 0.0},
    {-0.9238795325112867, -0.3826834323650898},
    {-0.7071067811865476, -0.7071067811865476},
    {-0.3826834323650898, -0.9238795325112867},
    {0.0, -1.0},
    {0.3826834323650898, -0.9238795325112867},
    {0.7071067811865476, -0.7071067811865476},
    {0.9238795325112867, -0.3826834323650898},
};

// Quintic 6t^5 - 15t^4 + 10t^3 in Horner form: 0 at t = 0 and 1 at t = 1, with zero first and
// second derivatives at both ends, so blends join smoothly across cell edges; t = 0.5 gives 0.5.
double fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}
// Derivative of fade, 30t²(t - 1)², used for the analytic slopes; it is 0 at both cell edges and
// 1.875 at t = 0.5.
double fadeSlope(double t) {
    return 30.0 * t * t * (t * (t - 2.0) + 1.0);
}

// Floor rather than truncation, so negative inputs fall into the cell below: -0.3 gives cell -1
// and offset 0.7, keeping every offset in [0, 1).
std::int32_t cell(double v) {
    return static_cast<std::int32_t>(std::floor(v));
}

// Each octave is rotated against the previous one to hide the lattice.
void nextOctave(double& x, double& y) {
    // The matrix has rows (1.6, -1.2) and (1.2, 1.6), a rotation times sqrt(1.6² + 1.2²) = 2, so
    // each octave doubles the frequency.
    const double nx = 1.6 * x - 1.2 * y;
    const double ny = 1.2 * x + 1.6 * y;
    x = nx + 17.31;
    y = ny - 9.73;
}

} // namespace

// Mixes seed, x and y into 32 bits with multiplies, a rotate by 13 and xor-shifts; unsigned
// arithmetic wraps modulo 2^32, so negative coordinates are well defined after the cast.
std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double hash01(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    // Dividing by 2^32 maps the largest hash, 4294967295, to just under 1, so the range is [0, 1).
    return hash(x, y, seed) * (1.0 / 4294967296.0);
}

// Hashes the integers either side of x on row 0 and blends them with fade; x = 2.5 gives u = 0.5,
// the mean of the two values, before mapping [0, 1) to [-1, 1).
double value1(double x, std::uint32_t seed) {
    const std::int32_t i = cell(x);
    const double u = fade(x - i);
    const double a = hash01(i, 0, seed);
    const double b = hash01(i + 1, 0, seed);
    return 2.0 * (a + (b - a) * u) - 1.0;
}

// Each corner picks one of the 16 directions with the low 4 bits of its hash and dots it with the
// offset from that corner; the four results are blended with fade in x, then in y, so the noise is
// 0 at every lattice point.
double gradient(double x, double y, std::uint32_t seed) {
    const std::int32_t ix = cell(x);
    const std::int32_t iy = cell(y);
    const double fx = x - ix;
    const double fy = y - iy;
    auto corner = [&](int cx, int cy) {
        const double* g = dirs[hash(ix + cx, iy + cy, seed) & 15u];
        return g[0] * (fx - cx) + g[1] * (fy - cy);
    };
    const double u = fade(fx);
    const double v = fade(fy);
    const double bottom = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * u;
    const double top = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * u;
    return 1.41 * (bottom + (top - bottom) * v);
}

Sample valueWithSlope(double x, double y, std::uint32_t seed) {
    const std::int32_t ix = cell(x);
    const std::int32_t iy = cell(y);
    const double fx = x - ix;
    const double fy = y - iy;
    const double a = hash01(ix, iy, seed);
    const double b = hash01(ix + 1, iy, seed);
    const double c = hash01(ix, iy + 1, seed);
    const double d = hash01(ix + 1, iy + 1, seed);
    const double u = fade(fx);
    const double v = fade(fy);
    // Writing the bilinear blend as a + (b - a)u + (c - a)v + k·u·v lets the partial derivatives
    // come straight from the chain rule; the factor 2 matches the mapping to [-1, 1].
    const double k = a - b - c + d;
    Sample s;
    s.value = 2.0 * (a + (b - a) * u + (c - a) * v + k * u * v) - 1.0;
    s.dx = 2.0 * fadeSlope(fx) * ((b - a) + k * v);
    s.dy = 2.0 * fadeSlope(fy) * ((c - a) + k * u);
    return s;
}

double fbm(double x, double y, double octaves, std::uint32_t seed, double gain) {
    double sum = 0.0;
    double amplitude = 1.0;
    for (int i = 0; i < octaves; ++i) {
        // Octaves 2.5 runs i = 0, 1, 2 with weights 1, 1 and 0.5; zero or negative octaves return
        // 0.
        const double weight = std::fmin(1.0, octaves - i);
        sum += weight * amplitude * gradient(x, y, seed + static_cast<std::uint32_t>(i));
        amplitude *= gain;
        nextOctave(x, y);
    }
    // Amplitudes run 1, gain, gain², …, and multiplying by (1 - gain) scales the sum by the
    // inverse of the infinite geometric series.
    return sum * (1.0 - gain);
}

double ridged(double x, double y, double octaves, std::uint32_t seed) {
    double sum = 0.0;
    double amplitude = 0.5;
    double weight = 1.0;
    for (int i = 0; i < octaves; ++i) {
        const double fraction = std::fmin(1.0, octaves - i);
        // Folding around zero puts sharp crests where the noise crosses 0; squaring and the weight
        // from the previous octave keep fine detail on crests and damp it in valleys, with the
        // weight capped at 1.
        double signal = 1.0 - std::fabs(gradient(x, y, seed + static_cast<std::uint32_t>(i)));
        signal *= signal * weight;
        weight = std::fmin(1.0, signal * 2.0);
        sum += fraction * amplitude * signal;
        amplitude *= 0.5;
        nextOctave(x, y);
    }
    return sum;
}

double eroded(double x, double y, double octaves, std::uint32_t seed) {
    double sum = 0.0;
    double amplitude = 1.0;
    double slopeX = 0.0;
    double slopeY = 0.0;
    double scale = 1.0;
    for (int i = 0; i < octaves; ++i) {
        const double fraction = std::fmin(1.0, octaves - i);
        const Sample s = valueWithSlope(x, y, seed + static_cast<std::uint32_t>(i));
        // Slopes of all octaves so far are summed; amplitude × scale stays 1 because halving and
        // doubling cancel, matching the doubled frequency of each octave, and dividing by 1 +
        // |slope|² mutes later octaves on steep ground.
        slopeX += s.dx * amplitude * scale;
        slopeY += s.dy * amplitude * scale;
        sum += fraction * amplitude * s.value / (1.0 + slopeX * slopeX + slopeY * slopeY);
        amplitude *= 0.5;
        scale *= 2.0;
        nextOctave(x, y);
    }
    return sum * 0.5;
}

Cells cellular(double x, double y, std::uint32_t seed) {
    const std::int32_t ix = cell(x);
    const std::int32_t iy = cell(y);
    Cells result{1.0e9, 1.0e9, 0};
    // Scans the 3 × 3 block of cells; each holds one point placed inside it by the low and high 16
    // bits of its hash. The two smallest distances are kept in one pass, and id is the hash of the
    // nearest cell; nine candidates always replace the 1e9 start values.
    for (int cy = -1; cy <= 1; ++cy) {
        for (int cx = -1; cx <= 1; ++cx) {
            const std::uint32_t h = hash(ix + cx, iy + cy, seed);
            const double px = ix + cx + (h & 0xFFFFu) / 65536.0;
            const double py = iy + cy + (h >> 16) / 65536.0;
            const double d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
            if (d < result.nearest) {
                result.second = result.nearest;
                result.nearest = d;
                result.id = h;
            } else if (d < result.second) {
                result.second = d;
            }
        }
    }
    return result;
}

} // namespace noise
