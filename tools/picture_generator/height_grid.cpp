/*
 * Samples the scene's height once per grid node, one row per parallel task. Height queries are
 * answered by bilinear interpolation between nodes. Sun rays are traced over the grid with steps
 * that grow with distance and stop once the ray rises above the highest sample.
 */
#include "height_grid.h"

#include "fmath.h"
#include "parallel.h"

#include <algorithm>
#include <cmath>

HeightGrid::HeightGrid(const Scene& scene, double x0, double z0, double x1, double z1, int columns,
                       int rows)
    : x0_(x0), z0_(z0), cellX_((x1 - x0) / (columns - 1)), cellZ_((z1 - z0) / (rows - 1)),
      columns_(columns), rows_(rows), heights_(static_cast<std::size_t>(columns) * rows) {
    // Every node uses the larger cell side as footprint, so detail finer than the grid is left
    // out.
    const double footprint = std::fmax(cellX_, cellZ_);
    parallelFor(rows, [&](int j) {
        for (int i = 0; i < columns; ++i)
            heights_[static_cast<std::size_t>(j) * columns + i] =
                scene.height(x0_ + i * cellX_, z0_ + j * cellZ_, footprint);
    });
    highest_ = *std::max_element(heights_.begin(), heights_.end());
}

double HeightGrid::at(double x, double z) const {
    const double gx = (x - x0_) / cellX_;
    const double gz = (z - z0_) / cellZ_;
    // The bound columns−1 keeps i+1 inside the grid; a point exactly on the far edge counts as
    // outside.
    if (gx < 0.0 || gz < 0.0 || gx >= columns_ - 1 || gz >= rows_ - 1)
        return -1.0e9;
    const int i = static_cast<int>(gx);
    const int j = static_cast<int>(gz);
    const double fx = gx - i;
    const double fz = gz - j;
    const double* row0 = &heights_[static_cast<std::size_t>(j) * columns_ + i];
    const double* row1 = row0 + columns_;
    const double a = row0[0] + (row0[1] - row0[0]) * fx;
    const double b = row1[0] + (row1[1] - row1[0]) * fx;
    return a + (b - a) * fz;
}

double HeightGrid::sunlight(const Vec3& p, const Vec3& toSun, double softness) const {
    const double cell = std::fmin(cellX_, cellZ_);
    double light = 1.0;
    double d = 2.0 * cell;
    for (int i = 0; i < 400; ++i) {
        const Vec3 q = p + toSun * d;
        if (q.y > highest_)
            break;
        const double h = at(q.x, q.z);
        if (h < -1.0e8)
            break;
        // light is the smallest ratio of clearance to distance seen so far, times softness. For
        // example, softness 10 with clearance 0.05 at distance 1 gives 0.5.
        light = std::fmin(light, softness * (q.y - h) / d);
        if (light <= 0.0)
            return 0.0;
        // Each step is at least one cell and otherwise 1% of the distance, so 400 steps reach far
        // across the grid.
        d += std::fmax(cell, 0.01 * d);
    }
    return fmath::smoothstep(0.0, 1.0, light);
}
