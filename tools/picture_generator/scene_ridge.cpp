/*
 * Describes a twilight ridge for renderLandscape. CloudSeaRidge's height is the higher of land
 * (terrain plus trees) and a cloud-top surface, so rays stop on the cloud sea as on ground.
 * ground() tells cloud, canopy and snow apart by comparing the hit height with cloudTop and
 * terrain, then shades each with flat twilight light and no sun shadows.
 */
#include "forest.h"
#include "landscape.h"
#include "lighting.h"
#include "noise.h"
#include "scenes.h"

#include <cmath>

namespace {

using fmath::smoothstep;

// A snowy wooded ridge after sunset, above a sea of clouds tinted pink by
// the afterglow, with a flat-topped hill on the horizon.
class CloudSeaRidge : public Scene {
public:
    CloudSeaRidge() {
        toGlow_ = normalize({0.35, 0.12, -1.0});
        skyBlue_ = fromSrgb(64, 100, 170);
    }

    MarchLimits limits() const override { return {5.0, 70000.0, 200.0, 0.002}; }

    static double crest(double z) {
        // The ridge line's x for each z: 160 at z 0, drifting 0.22 per unit of z with a 25 unit
        // wobble.
        return 160.0 - 0.22 * z + 25.0 * noise::value1(z / 300.0, 121u);
    }

    double terrain(double x, double z, double footprint) const {
        const double d = std::fabs(x - crest(z));
        // Falls 0.15 per unit of z and away from the crest linearly plus quadratically: at z 0 and
        // d = 100 that is -8 - 25 - 20 = -53 before the eroded relief.
        double h = -8.0 - 0.15 * z - 0.25 * d - 0.002 * d * d;
        h += 25.0 * noise::eroded(x / 220.0, z / 220.0, octavesFor(220.0, footprint, 8.0), 122u);
        // The flat-topped hill far away on the horizon.
        const double mx = (x + 7000.0) / 4200.0;
        const double mz = (z - 30000.0) / 2500.0;
        const double r = std::sqrt(mx * mx + mz * mz);
        const double rim = 0.08 * noise::fbm(x / 900.0, z / 900.0, 5.0, 123u);
        const double mesa = -1100.0 + 1500.0 * smoothstep(1.7, 0.85, r + rim);
        return std::fmax(h, mesa);
    }

    static double trees(double x, double z) {
        const double clearing = noise::fbm(x / 50.0, z / 50.0, 3.0, 124u);
        const double density = fmath::clamp01(0.45 + clearing);
        // Density is zero, so no conifers, wherever the fbm is -0.45 or less.
        return density > 0.0 ? conifers(x, z, 5.0, density, 125u) : 0.0;
    }

    static double cloudTop(double x, double z, double footprint) {
        const double octaves = octavesFor(600.0, footprint, 6.0);
        const double swell = noise::fbm(x / 2500.0, z / 1800.0, 3.0, 126u);
        // 1 - |fbm| peaks where the fbm crosses zero, and squaring sharpens these billows.
        const double puffs = 1.0 - std::fabs(noise::fbm(x / 600.0, z / 600.0, octaves, 127u));
        const double small = 1.0 - std::fabs(noise::gradient(x / 170.0, z / 170.0, 129u));
        return -450.0 + 90.0 * swell + 80.0 * puffs * puffs + 25.0 * small;
    }

    double height(double x, double z, double footprint) const override {
        const double ground = terrain(x, z, footprint);
        // Only ground above -520 grows trees, which leaves the terrain below the clouds bare.
        const double land = ground > -520.0 ? ground + trees(x, z) : ground;
        return std::fmax(land, cloudTop(x, z, footprint));
    }

    Rgb sky(const Vec3& dir) const override {
        const double u = fmath::clamp01(dir.y);
        // The earth's shadow low down, the pink band above it, then twilight blue.
        const Rgb shadowBand = fromSrgb(128, 132, 176);
        const Rgb pink = fromSrgb(236, 178, 186);
        // The bands stack by dir.y: shadow band at the horizon, pink by 0.06, lilac between 0.07
        // and 0.2, blue by 0.45.
        Rgb c = mix(shadowBand, pink, smoothstep(0.0, 0.06, u));
        c = mix(c, fromSrgb(150, 160, 206), smoothstep(0.07, 0.2, u));
        c = mix(c, skyBlue_, smoothstep(0.12, 0.45, u));
        return c;
    }

    Rgb ground(const Vec3& p, const Vec3& dir, double t, double footprint) const override {
        const Vec3 n = groundNormal(*this, p, footprint);
        // The sky just above the horizon in the viewing direction serves as the haze colour.
        const Rgb haze = sky({dir.x, 0.01, dir.z});
        const double ground = terrain(p.x, p.z, footprint);
        // A hit is cloud when the cloud top reaches its height (0.01 tolerance) and the terrain
        // lies more than 0.5 below it.
        if (cloudTop(p.x, p.z, footprint) >= p.y - 0.01 && ground < p.y - 0.5) {
            // The normal is taken at four times the footprint for softer shading, lit from a fixed
            // direction towards the afterglow.
            const Vec3 soft =
                groundNormal(*this, {p.x, height(p.x, p.z, 4.0 * footprint), p.z}, 4.0 * footprint);
            const double lit = fmath::clamp01(0.45 + 0.6 * dot(soft, normalize({0.3, 0.3, -1.0})));
            const Rgb cloud = mix(fromSrgb(118, 116, 168), fromSrgb(244, 186, 196), lit);
            return aerial(cloud, haze, t, 30000.0);
        }
        Rgb albedo = fromSrgb(235, 240, 250);
        // After the cloud test, a hit more than 0.5 above the terrain is canopy; branches turn
        // snowy where the normal points up, shifted by the flake noise.
        if (p.y - ground > 0.5) {
            const double flakes = noise::fbm(p.x / 0.8, p.y / 0.5, 3.0, 128u);
            const double load = smoothstep(0.2, 0.6, n.y + 0.4 * flakes);
            albedo = mix(fromSrgb(34, 52, 50), fromSrgb(215, 222, 236), 0.9 * load);
        } else if (p.z > 10000.0) {
            // The far hill: forest and rock, seen through the haze.
            albedo = fromSrgb(58, 60, 84);
        }
        // Blue sky fill grows with n.y, and a pink term adds light on faces turned towards the
        // afterglow.
        const Rgb light = fromSrgb(150, 168, 214) * (0.75 + 0.35 * n.y) +
                          fromSrgb(200, 150, 170) * (0.25 * fmath::clamp01(dot(n, toGlow_)));
        return aerial(albedo * light, haze, t, 60000.0);
    }

private:
    Vec3 toGlow_;
    Rgb skyBlue_;
};

} // namespace

Raster<Rgb8> renderCloudSeaRidge(int width, int height) {
    const CloudSeaRidge scene;
    Camera camera;
    camera.position = {0.0, 60.0, 0.0};
    camera.focal = 1291.0;
    camera.horizon = 0.42;
    return renderLandscape(scene, camera, width, height, 2, 4004u);
}
