#pragma once

#include "landscape.h"

#include <vector>

// The ground sampled on a regular grid, for cheap shadow rays.
class HeightGrid {
public:
    HeightGrid(const Scene& scene, double x0, double z0, double x1, double z1, int columns,
               int rows);

    // Bilinear height; far below everything outside the grid.
    double at(double x, double z) const;

    // Share of the sun seen from p: 0 in shadow, 1 in full light. A larger
    // softness gives harder shadow edges.
    double sunlight(const Vec3& p, const Vec3& toSun, double softness) const;

private:
    double x0_, z0_, cellX_, cellZ_;
    int columns_, rows_;
    double highest_ = -1.0e9;
    std::vector<double> heights_;
};
