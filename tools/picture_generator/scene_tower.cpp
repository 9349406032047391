/*
 * Builds a dusk landscape: a height field, a sky colour for each view direction, and a colour for
 * each ground hit, exposed through Scene overrides that renderLandscape calls for a fixed camera.
 * The height merges a ridge falling into a valley, far ranges, an elliptical massif and two noisy
 * spires, each raising the terrain only where it is higher. The sky layers a vertical gradient,
 * glow around toSun_, a sun disc and a cloud band. The ground colour is dark rock lit by ambient
 * and sun rim light, faded into haze with distance and misted in low places.
 */
#include "landscape.h"
#include "lighting.h"
#include "noise.h"
#include "scenes.h"

#include <cmath>

namespace {

using fmath::smoothstep;

// One steep spire of the tower: walls that steepen towards the foot and a
// pointed summit; the radius wobbles so the outline is craggy.
double spire(double x, double z, double cx, double cz, double radius, double top, double octaves,
             unsigned seed) {
    const double dx = x - cx;
    const double dz = z - cz;
    // r is the distance from the spire's centre in units of radius; past 1.6 the noise is never
    // evaluated.
    const double r = std::sqrt(dx * dx + dz * dz) / radius;
    if (r > 1.6)
        return -1.0e9;
    const double rough = 0.3 * noise::fbm(x / 110.0, z / 110.0, octaves, seed) +
                         0.12 * noise::ridged(x / 60.0, z / 60.0, octaves - 1.0, seed + 7u);
    // Noise shifts the radial distance, so the outline wobbles. At s = 0 the height is top; just
    // inside s = 1 it is 0.2 * top (212 for top 1060), and then it drops to -1e9, so every spire
    // ends at its foot in a cliff.
    const double s = r + rough;
    if (s >= 1.0)
        return -1.0e9;
    return top * (1.0 - 0.8 * fmath::pow(s, 1.15));
}

// A dark two-summit rock tower against a sunset with bands of cloud.
class SunsetTower : public Scene {
public:
    // Normalised, so dot products with unit directions are cosines; the sun sits low, mostly along
    // +z.
    SunsetTower() { toSun_ = normalize({0.2, 0.11, 1.0}); }

    MarchLimits limits() const override { return {2.0, 40000.0, 1200.0, 0.0025}; }

    double height(double x, double z, double footprint) const override {
        const double octaves = octavesFor(400.0, footprint, 9.0);
        const double crags = noise::ridged(x / 400.0, z / 400.0, octaves, 81u);
        // The ridge the camera stands on, falling away into the valley.
        double h = -3.0 - 0.02 * z - 380.0 * smoothstep(20.0, 260.0, z);
        // Noise amplitude grows with distance: 5 at z = 0, 35 at z = 1000.
        h += (5.0 + 0.03 * z) *
             noise::fbm(x / 18.0, z / 18.0, octavesFor(18.0, footprint, 6.0), 82u);
        // Far ranges on the horizon.
        const double range =
            900.0 * smoothstep(6000.0, 12000.0, z) *
            (0.25 + noise::ridged(x / 3500.0, z / 3500.0, octavesFor(3500.0, footprint, 8.0), 83u));
        // fmax means the ranges only raise terrain; before z = 6000 the range term is zero and
        // this just floors the valley at -380.
        h = std::fmax(h, -380.0 + range);
        // The massif that carries the tower.
        const double dx = (x - 20.0) / 1500.0;
        // Ellipse of half-widths 1500 in x and 900 in z centred on (20, 1700); at its centre the
        // height reaches -380 + 720 * (0.7 + 0.5 * crags).
        const double dz = (z - 1700.0) / 900.0;
        const double r = std::sqrt(dx * dx + dz * dz);
        if (r < 1.0)
            h = std::fmax(h, -380.0 + 720.0 * (1.0 - r) * (0.7 + 0.5 * crags));
        const double tower = std::fmax(spire(x, z, -130.0, 1650.0, 260.0, 1060.0, octaves, 84u),
                                       spire(x, z, 180.0, 1700.0, 230.0, 930.0, octaves, 85u));
        // Only where a spire rises above the terrain does it replace it, and then with the ridged
        // crags added on top.
        if (tower > h)
            h = tower + 70.0 * crags;
        return h;
    }

    Rgb sky(const Vec3& dir) const override {
        const double up = dir.y;
        // Cosine to the sun; the 0.99997 threshold gives a disc of about 0.0077 rad angular
        // radius, painted over the glow.
        const double sun = dot(dir, toSun_);
        Rgb c = gradient(up);
        c = c + fromSrgb(255, 214, 130) * (1.6 * glow(dir, toSun_, 12.0)) +
            fromSrgb(255, 236, 180) * (3.0 * glow(dir, toSun_, 400.0));
        if (sun > 0.99997)
            c = fromSrgb(255, 250, 230) * 6.0;
        // Clouds are applied last, so they can cover the sun disc.
        return clouds(dir, c);
    }

    Rgb ground(const Vec3& p, const Vec3& dir, double t, double footprint) const override {
        const Vec3 n = groundNormal(*this, p, footprint);
        const double tone = 0.5 + 0.5 * noise::fbm(p.x / 30.0, p.y / 30.0, 3.0, 86u);
        const Rgb rock = mix(fromSrgb(26, 22, 22), fromSrgb(44, 36, 32), tone);
        // Squared and clamped, so faces turned away from the sun get no rim light, only ambient
        // scaled from 0.15 to 0.3 by n.y.
        const double rim = fmath::pow(fmath::clamp01(dot(n, toSun_)), 2.0);
        const Rgb light =
            gradient(0.3) * (0.15 + 0.15 * n.y) + fromSrgb(255, 150, 60) * (0.5 * rim);
        const Rgb haze =
            gradient(0.0) * 0.55 + fromSrgb(255, 200, 120) * (0.5 * glow(dir, toSun_, 20.0));
        Rgb c = aerial(rock * light, haze, t, 80000.0);
        // Evening mist settles in the valley below the tower.
        const double mist = smoothstep(-120.0, -330.0, p.y) * (1.0 - fmath::exp(-t / 2500.0));
        return mix(c, haze * 0.9, 0.85 * mist);
    }

private:
    // Yellow at the horizon through orange to a dusky violet overhead.
    static Rgb gradient(double up) {
        // Stops at u = 0.12, 0.4 and 0.9; the top colour holds from 0.9 upward.
        const double u = fmath::clamp01(up);
        if (u < 0.12)
            return mix(fromSrgb(255, 210, 110), fromSrgb(248, 146, 50), u / 0.12);
        if (u < 0.4)
            return mix(fromSrgb(248, 146, 50), fromSrgb(206, 92, 46), (u - 0.12) / 0.28);
        return mix(fromSrgb(206, 92, 46), fromSrgb(104, 46, 58), fmath::clamp01((u - 0.4) / 0.5));
    }

    // Long bands of cloud on a layer 2.5 km up, lit from behind by the sun.
    Rgb clouds(const Vec3& dir, Rgb behind) const {
        // Near or below the horizon, dir.y is tiny and 2500 / dir.y would explode, so clouds are
        // skipped.
        if (dir.y < 0.015)
            return behind;
        // Distance along the ray to the layer from a camera at height 0, e.g. 25000 for dir.y =
        // 0.1. Dividing x by 5000 but z by 1800 stretches the noise into bands along x.
        const double reach = 2500.0 / dir.y;
        const double cx = dir.x * reach / 5000.0;
        const double cz = dir.z * reach / 1800.0;
        // The x coordinate is warped by a second fbm so the bands bend.
        const double band = noise::fbm(cx + 0.3 * noise::fbm(cz, cx, 3.0, 91u), cz, 7.0, 92u);
        // Fades density in between dir.y 0.015 and 0.08, so clouds do not cut off sharply at the
        // skip threshold.
        const double density = smoothstep(0.0, 0.35, band) * smoothstep(0.015, 0.08, dir.y);
        if (density <= 0.0)
            return behind;
        const double near = glow(dir, toSun_, 6.0);
        const Rgb body = mix(fromSrgb(92, 48, 62), fromSrgb(200, 92, 48), near);
        const Rgb edge = fromSrgb(255, 196, 110) * (0.4 + 2.0 * near);
        // Thin cloud (density below 0.5) leans up to 80 % toward the bright sunlit edge colour.
        const double thin = 1.0 - smoothstep(0.0, 0.5, density);
        return mix(behind, mix(body, edge, thin * 0.8), density);
    }

    Vec3 toSun_;
};

} // namespace

Raster<Rgb8> renderSunsetTower(int width, int height) {
    const SunsetTower scene;
    Camera camera;
    camera.position = {0.0, 0.0, 0.0};
    camera.focal = 1291.0;
    camera.horizon = 0.72;
    return renderLandscape(scene, camera, width, height, 2, 2002u);
}
