/*
 * Renders a height-field scene in two passes. First, each supersampled column is marched from near
 * to far to record the ground depth seen by each pixel. Then each output pixel is shaded from
 * those depths, sampling every sub-pixel only where the depth changes sharply, and encoded to
 * dithered 8-bit sRGB. Both passes use parallelFor: the first writes only its own column of the
 * depth raster, and the second only reads the finished raster.
 */
#include "landscape.h"

#include "noise.h"
#include "parallel.h"

#include <algorithm>
#include <cmath>

namespace {

// Camera values scaled to the supersampled raster; rays keep z = 1, so ray·t is the point at depth
// t along z.
struct Projection {
    Camera camera;
    int width = 0;
    int height = 0;
    double focal = 0.0;
    double centreX = 0.0;
    double horizonY = 0.0;

    Vec3 ray(double px, double py) const {
        return {(px - centreX) / focal, (horizonY - py) / focal, 1.0};
    }
};

// Marches one column front to back and stores the depth of the ground seen
// by each of its pixels; 0 stays for sky.
void marchColumn(const Scene& scene, const Projection& pr, int column, Raster<double>& depth) {
    const MarchLimits lim = scene.limits();
    const Vec3& eye = pr.camera.position;
    const double dx = (column + 0.5 - pr.centreX) / pr.focal;
    auto rowAt = [&](double t) {
        // Maps the ground at depth t below this column to the screen row it projects onto, with
        // t/focal as the footprint.
        const double h = scene.height(eye.x + dx * t, eye.z + t, t / pr.focal);
        return pr.horizonY - pr.focal * (h - eye.y) / t;
    };

    double tPrev = lim.nearDistance;
    double rPrev = rowAt(tPrev);
    // Ground nearer than the first step takes the first step's depth.
    int top = std::clamp(static_cast<int>(std::ceil(rPrev - 0.5)), 0, pr.height);
    for (int row = top; row < pr.height; ++row)
        depth.at(column, row) = tPrev;

    // Each step multiplies t by 1 + relativeStep; marching ends once row 0 is filled or
    // farDistance is reached.
    while (top > 0 && tPrev < lim.farDistance) {
        const double t = tPrev * (1.0 + lim.relativeStep);
        const double r = rowAt(t);
        // Ground that rose on screen between two steps covers the rows whose centres it passed,
        // with depth interpolated by row; a row halfway between rPrev and r gets the mean of the
        // two depths. Ground that sinks back behind a nearer ridge fills nothing.
        for (int row = top - 1; row >= 0 && row + 0.5 >= r; --row) {
            const double f = (rPrev - (row + 0.5)) / (rPrev - r);
            depth.at(column, row) = tPrev + f * (t - tPrev);
            top = row;
        }
        tPrev = t;
        rPrev = r;
        // Once the ray through the next unfilled row is above topHeight at this depth, no farther
        // ground can reach it, so the remaining rows stay sky.
        const double slope = (pr.horizonY - (top - 0.5)) / pr.focal;
        if (slope >= 0.0 && eye.y + slope * t > lim.topHeight)
            break;
    }
}

} // namespace

Vec3 groundNormal(const Scene& scene, const Vec3& p, double footprint) {
    // The offset is at least 0.005 so the height differences do not vanish at tiny footprints. The
    // normal is that of the plane through p and the two offset points.
    const double e = std::fmax(footprint, 0.005);
    const double hx = scene.height(p.x + e, p.z, footprint) - p.y;
    const double hz = scene.height(p.x, p.z + e, footprint) - p.y;
    return normalize({-hx, e, -hz});
}

Raster<Rgb8> renderLandscape(const Scene& scene, const Camera& camera, int width, int height,
                             int supersample, unsigned ditherSeed) {
    Projection pr;
    pr.camera = camera;
    pr.width = width * supersample;
    pr.height = height * supersample;
    pr.focal = camera.focal * supersample;
    pr.centreX = pr.width * 0.5;
    pr.horizonY = pr.height * camera.horizon;

    Raster<double> depth(pr.width, pr.height, 0.0);
    parallelFor(pr.width, [&](int column) { marchColumn(scene, pr, column, depth); });

    // Colour seen along the ray through (px, py) that meets the ground at
    // depth t (0 for sky), with detail down to the given pixel size.
    auto shade = [&](double px, double py, double t, double pixel) {
        const Vec3 ray = pr.ray(px, py);
        const Vec3 dir = normalize(ray);
        if (t <= 0.0)
            return scene.sky(dir);
        Vec3 p = camera.position + ray * t;
        // Ground size at depth t of one pixel of the given width in supersampled pixels.
        const double footprint = t * pixel / pr.focal;
        // The height is taken again at this footprint so the shaded point lies on the ground at
        // the detail level used for its shading.
        p.y = scene.height(p.x, p.z, footprint);
        return scene.ground(p, dir, length(ray * t), footprint);
    };

    Raster<Rgb8> out(width, height);
    parallelFor(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            // Only pixels with an edge inside are shaded at every sample.
            double nearest = 1.0e300;
            double farthest = 0.0;
            for (int sy = 0; sy < supersample; ++sy) {
                for (int sx = 0; sx < supersample; ++sx) {
                    const double t = depth.at(x * supersample + sx, y * supersample + sy);
                    nearest = std::fmin(nearest, t);
                    farthest = std::fmax(farthest, t);
                }
            }
            const double cx = (x + 0.5) * supersample;
            const double cy = (y + 0.5) * supersample;
            Rgb c;
            // If every sub-pixel is sky, one sky sample is taken at the centre. If all are ground
            // within 3% in depth, one sample is taken at the mean depth with a whole-pixel
            // footprint. Otherwise each sub-pixel is shaded at its own depth and the results
            // averaged.
            if (farthest <= 0.0) {
                c = shade(cx, cy, 0.0, supersample);
            } else if (nearest > 0.0 && farthest < 1.03 * nearest) {
                c = shade(cx, cy, 0.5 * (nearest + farthest), supersample);
            } else {
                for (int sy = 0; sy < supersample; ++sy) {
                    for (int sx = 0; sx < supersample; ++sx) {
                        const int px = x * supersample + sx;
                        const int py = y * supersample + sy;
                        c = c + shade(px + 0.5, py + 0.5, depth.at(px, py), 1.0);
                    }
                }
                c = c * (1.0 / (supersample * supersample));
            }
            auto dither = [&](unsigned channel) {
                // Two hashes are summed and 1 is subtracted, giving each channel its own dither
                // fixed by pixel and seed, so a rerun gives the same picture.
                return noise::hash01(x, y, ditherSeed + channel) +
                       noise::hash01(x, y, ditherSeed + channel + 7u) - 1.0;
            };
            out.at(x, y) = {encodeSrgb(c.r, dither(0)), encodeSrgb(c.g, dither(1)),
                            encodeSrgb(c.b, dither(2))};
        }
    });
    return out;
}
