/*
 * Places at most one tree per grid cell, decided by a hash of the cell and the seed, and returns
 * the highest crown among the 3×3 cells around the point. Neighbours are checked because a crown's
 * radius of at most 0.42 spacing can reach across a cell border.
 */
#include "forest.h"

#include "noise.h"

#include <cmath>

double conifers(double x, double z, double spacing, double density, unsigned seed) {
    const double gx = x / spacing;
    const double gz = z / spacing;
    const int ix = static_cast<int>(std::floor(gx));
    const int iz = static_cast<int>(std::floor(gz));
    double best = 0.0;
    for (int cz = -1; cz <= 1; ++cz) {
        for (int cx = -1; cx <= 1; ++cx) {
            const unsigned h = noise::hash(ix + cx, iz + cz, seed);
            // The low 10 bits decide whether the cell has a tree; density 0.5 keeps only hash
            // values below 512.
            if ((h & 1023u) >= density * 1024.0)
                continue;
            // Bits 10–17 and 18–25 place the tree between 0.15 and 0.85 of its cell, and the bits
            // from 26 up scale it from 0.6 to 1.0.
            const double tx = ix + cx + 0.15 + 0.7 * ((h >> 10) & 255u) / 255.0;
            const double tz = iz + cz + 0.15 + 0.7 * ((h >> 18) & 255u) / 255.0;
            const double size = 0.6 + 0.4 * (h >> 26) / 63.0;
            const double tall = 3.2 * spacing * size;
            const double radius = 0.42 * spacing * size;
            const double d = std::sqrt((gx - tx) * (gx - tx) + (gz - tz) * (gz - tz)) * spacing;
            const double q = d / radius;
            if (q >= 1.0)
                continue;
            // Sawtooth tiers: each whorl of branches droops to a ragged edge.
            const double tiers = 7.0;
            const double along = (1.0 - q) * tiers;
            const double saw = along - std::floor(along);
            // Height falls linearly from tall at the trunk to 0 at the rim. The sawtooth term adds
            // up to ±0.6·tall/7 and is scaled by q, so the tip stays at tall and the tiers grow
            // ragged towards the edge.
            const double crown = tall * (1.0 - q) + tall / tiers * 1.2 * (saw - 0.5) * q;
            if (crown > best)
                best = crown;
        }
    }
    return best;
}
