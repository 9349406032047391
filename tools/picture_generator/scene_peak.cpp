/*
 * Describes one evening mountain scene for renderLandscape: EveningPeak answers height queries,
 * sky colours and the shaded colour of any ground point it is given. Height is terrain plus
 * conifer canopy, terrain being the union of a falling wooded ridge, a ridged pyramid peak and
 * lower side ranges. grid_ is built from the scene itself and ground() uses it for sun shadows.
 */
#include "forest.h"
#include "height_grid.h"
#include "landscape.h"
#include "lighting.h"
#include "noise.h"
#include "scenes.h"

#include <cmath>
#include <memory>

namespace {

using fmath::smoothstep;

// The ridge, snow band, sunlit band, mist and side ranges are all placed relative to this height.
constexpr double valleyFloor = -900.0;

// A snow-covered peak in low evening sun against a deep blue sky, mist
// filling the valley at its foot.
class EveningPeak : public Scene {
public:
    EveningPeak() {
        toSun_ = normalize({-0.8, 0.14, -0.35});
        sunColour_ = fromSrgb(255, 178, 120) * 2.6;
        zenith_ = fromSrgb(14, 34, 92);
        horizon_ = fromSrgb(96, 132, 190);
        mistColour_ = fromSrgb(176, 186, 212);
        // Built last, after the colours and sun direction are set, from the scene itself.
        grid_ = std::make_unique<HeightGrid>(*this, -9000.0, 0.0, 9000.0, 14000.0, 1024, 1024);
    }

    MarchLimits limits() const override { return {10.0, 30000.0, 3500.0, 0.002}; }

    double height(double x, double z, double footprint) const override {
        return terrain(x, z, footprint) + trees(x, z);
    }

    static double trees(double x, double z) {
        // Only the ground in front carries trees; density is zero wherever the fbm falls to -0.75
        // or below, which leaves clearings.
        if (z > 700.0)
            return 0.0;
        const double clearing = noise::fbm(x / 70.0, z / 70.0, 3.0, 107u);
        return conifers(x, z, 5.0, fmath::clamp01(0.75 + clearing), 106u);
    }

    double terrain(double x, double z, double footprint) const {
        // The wooded ridge in front, falling into the valley.
        double h = -80.0 + (valleyFloor + 80.0) * smoothstep(320.0, 1300.0, z);
        h += (4.0 + 0.05 * z) *
             noise::fbm(x / 40.0, z / 40.0, octavesFor(40.0, footprint, 7.0), 101u);
        // The peak: a four-sided pyramid worn into ridges and gullies.
        const double u = (x + 300.0) * 0.94 - (z - 6500.0) * 0.34;
        const double v = (x + 300.0) * 0.34 + (z - 6500.0) * 0.94;
        const double round = std::sqrt(u * u + v * v);
        const double square = (std::fabs(u) + std::fabs(v)) * 0.78;
        const double r = (0.35 * round + 0.65 * square) / 4600.0;
        const double octaves = octavesFor(2200.0, footprint, 11.0);
        const double crest = noise::ridged(x / 2200.0, z / 2200.0, octaves, 102u);
        // From r = 1 on, cone is 0 and only the crest term, up to 350 above the floor, remains;
        // beyond 1.2 the peak is skipped.
        if (r < 1.2) {
            const double cone = fmath::clamp01(1.0 - r);
            // 4300 above the floor at the centre; the ridge term scales by cone(1 - cone)·2, which
            // is 0.5 at cone 0.5 and 0 at top and foot, so gullies are deepest on the mid slopes.
            const double peak = valleyFloor + 4300.0 * fmath::pow(cone, 1.1) +
                                1000.0 * (crest - 0.3) * cone * (1.0 - cone) * 2.0 +
                                350.0 * crest * (1.0 - cone);
            h = std::fmax(h, peak);
        }
        // Lower ranges on both sides of the peak.
        const double side = 1400.0 * smoothstep(3000.0, 8000.0, z) * (0.2 + crest);
        return std::fmax(h, valleyFloor + side);
    }

    Rgb sky(const Vec3& dir) const override {
        const double up = fmath::clamp01(dir.y);
        Rgb c = mix(horizon_, zenith_, fmath::pow(up, 0.45));
        // The sky keeps some warmth low on the side of the sun.
        const double warm = glow(dir, toSun_, 3.0) * (1.0 - smoothstep(0.0, 0.35, up));
        return c + fromSrgb(240, 170, 150) * (0.35 * warm);
    }

    Rgb ground(const Vec3& p, const Vec3& dir, double t, double footprint) const override {
        const Vec3 n = groundNormal(*this, p, footprint);
        const double slope = 1.0 - n.y;
        const double streak = noise::fbm(p.x / 90.0, p.y / 25.0, 5.0, 103u);
        // Snow needs a slope (1 - n.y) below roughly 0.42 to 0.62, shifted by the streak noise,
        // and a height above the lower band.
        double snow = smoothstep(0.62, 0.42, slope + 0.18 * streak);
        snow *= smoothstep(valleyFloor + 600.0, valleyFloor + 1100.0, p.y + 300.0 * streak);
        const Rgb rock = mix(fromSrgb(58, 52, 52), fromSrgb(92, 84, 80), 0.5 + 0.5 * streak);
        Rgb albedo = mix(rock, fromSrgb(236, 240, 248), snow);
        // Where the canopy stands over 0.4 the tree colour replaces rock and snow.
        if (trees(p.x, p.z) > 0.4) {
            // Snow lies on the upper side of the branches.
            const double flakes = noise::fbm(p.x / 0.7, p.y / 0.5, 3.0, 108u);
            const double load = smoothstep(0.3, 0.7, n.y + 0.4 * flakes);
            albedo = mix(fromSrgb(30, 46, 40), fromSrgb(220, 226, 236), 0.85 * load);
        }

        // The shadow query starts 2 units above the surface.
        const double shadow = grid_->sunlight(p + Vec3{0.0, 2.0, 0.0}, toSun_, 10.0);
        // The sun has left the valley; only the upper slopes still catch it.
        const double high =
            smoothstep(valleyFloor + 1500.0, valleyFloor + 2300.0, p.y + 250.0 * streak);
        const double sun = fmath::clamp01(dot(n, toSun_)) * shadow * high;
        const Rgb skyLight = mix(horizon_, zenith_, 0.35) * (0.5 + 0.5 * n.y);
        Rgb c = albedo * (sunColour_ * sun + skyLight);
        c = aerial(c, mix(horizon_, zenith_, 0.15), t, 30000.0);
        return applyMist(c, p, dir, t);
    }

private:
    // Mist that thickens towards the valley floor, torn by noise.
    Rgb applyMist(Rgb c, const Vec3& p, const Vec3& dir, double t) const {
        const double tear = noise::fbm(p.x / 700.0, p.z / 250.0, 6.0, 105u);
        // Depth is 1 at 200 below the mist top, valleyFloor + 800 + 170·tear; with tear 0 a point
        // at valleyFloor + 700 gives 0.5. Mist is also absent nearer than 400 along the ray and
        // full from 1200.
        const double depth = (valleyFloor + 800.0 + 170.0 * tear - p.y) / 200.0;
        const double thick = fmath::clamp01(depth) * smoothstep(400.0, 1200.0, t);
        const Rgb mist = (mistColour_ + fromSrgb(255, 190, 160) * (0.25 * glow(dir, toSun_, 2.0))) *
                         (0.9 + 0.2 * tear);
        return mix(c, mist, smoothstep(0.0, 1.0, thick));
    }

    Vec3 toSun_;
    Rgb sunColour_, zenith_, horizon_, mistColour_;
    std::unique_ptr<HeightGrid> grid_;
};

} // namespace

Raster<Rgb8> renderEveningPeak(int width, int height) {
    const EveningPeak scene;
    Camera camera;
    camera.position = {0.0, 0.0, 0.0};
    camera.focal = 1291.0;
    camera.horizon = 0.62;
    return renderLandscape(scene, camera, width, height, 2, 3003u);
}
