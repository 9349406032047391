/*
 * Describes the glacier valley for renderLandscape. height is the valley floor (river bed, gravel
 * bars, cobbles and hills) plus the mountains, clamped to waterLevel so the river is a flat
 * surface; ground re-derives the bed under each hit to choose water or land shading. The sky has a
 * cloud layer, which water also samples for its reflections, and land uses the HeightGrid built in
 * the constructor for sun shadows.
 */
#include "height_grid.h"
#include "landscape.h"
#include "lighting.h"
#include "noise.h"
#include "scenes.h"

#include <cmath>
#include <memory>

namespace {

using fmath::smoothstep;

constexpr double waterLevel = 0.0;
constexpr double riverHalfWidth = 10.0;

// A glacier river running towards the camera down a wide valley floor of
// gravel, with snow peaks closing the valley.
class GlacierRiver : public Scene {
public:
    GlacierRiver() {
        toSun_ = normalize({-0.7, 0.6, -0.15});
        sunColour_ = fromSrgb(255, 246, 232) * 3.2;
        skyZenith_ = fromSrgb(38, 92, 186);
        skyHorizon_ = fromSrgb(176, 205, 236);
        haze_ = fromSrgb(186, 206, 232);
        grid_ = std::make_unique<HeightGrid>(*this, -7000.0, 0.0, 7000.0, 14000.0, 1024, 1024);
    }

    MarchLimits limits() const override { return {8.0, 16000.0, 3600.0, 0.0025}; }

    // The river's x for each z: 12 at z 0, a bend of -60 between z 30 and 200, +90 between 150 and
    // 500, then a wander of up to 200 from 1D noise beyond z 400, plus a drift of 0.05 per unit of
    // z.
    static double riverCentre(double z) {
        return 12.0 + 0.05 * z - 60.0 * smoothstep(30.0, 200.0, z) +
               90.0 * smoothstep(150.0, 500.0, z) +
               200.0 * smoothstep(400.0, 1500.0, z) * noise::value1(z / 1300.0 + 0.3, 11u);
    }

    // Valley floor and river bed, without the water.
    double floorHeight(double x, double z, double footprint) const {
        // bank is 0 within 6 of the centre and 1 beyond 15; the channel lies at -1.2, below the
        // water, and the banks at 0.35 plus gravel bars, which only the banks receive.
        const double d = std::fabs(x - riverCentre(z));
        const double bars =
            0.7 * noise::fbm(x / 45.0, z / 90.0, octavesFor(90.0, footprint, 6.0), 21u);
        const double bank = smoothstep(riverHalfWidth - 4.0, riverHalfWidth + 5.0, d);
        const double hills =
            14.0 * smoothstep(60.0, 400.0, d) *
            (0.5 + noise::fbm(x / 260.0, z / 260.0, octavesFor(260.0, footprint, 6.0), 22u));
        double h = -1.2 + 1.55 * bank + bars * bank + hills;
        // Stones fade out between footprints 0.01 and 0.06, and beyond that the cellular lookups
        // are skipped.
        const double stoneFade = 1.0 - smoothstep(0.01, 0.06, footprint);
        if (stoneFade > 0.0)
            h += stoneFade * cobbles(x, z);
        return h;
    }

    // Rounded stones of two sizes and a few boulders.
    static double cobbles(double x, double z) {
        double h = 0.0;
        double size = 0.34;
        for (int i = 0; i < 2; ++i) {
            const noise::Cells c = noise::cellular(x / size, z / size, 31u + i);
            // e nears 1 where the nearest and second distances are close, at cell borders, so each
            // stone is a dome of height 0 at its edge; bits 8 to 15 of the id scale it by 0.5 to
            // 1.5. Sizes are 0.34 and 0.136.
            const double e = 1.0 - smoothstep(0.0, 0.5, c.second - c.nearest);
            const double scale = 0.5 + ((c.id >> 8) & 255u) / 255.0;
            h = std::fmax(h, std::sqrt(1.0 - e * e) * size * 0.32 * scale);
            size *= 0.4;
        }
        const noise::Cells b = noise::cellular(x / 5.0, z / 5.0, 35u);
        // About 12 of every 256 cells of size 5 hold a boulder: a dome of radius 0.3 cell (1.5
        // units) and height 0.3 to 0.725 from the top byte.
        if ((b.id & 255u) < 12u) {
            const double e = fmath::clamp01(b.nearest / 0.3);
            h = std::fmax(h, std::sqrt(fmath::clamp01(1.0 - e * e)) * (0.3 + (b.id >> 24) / 600.0));
        }
        return h;
    }

    double mountains(double x, double z, double footprint) const {
        // The mountains follow half the river's offset; the flat floor widens as 350 + 0.12z.
        const double valley = riverCentre(z) * 0.5;
        const double floorWidth = 350.0 + 0.12 * z;
        const double d = std::fabs(x - valley);
        double lift = 750.0 * smoothstep(floorWidth, floorWidth + 1800.0, d);
        // The range that closes the valley.
        lift += 2100.0 * smoothstep(5000.0, 9500.0, z);
        // One peak stands above the rest.
        const double r =
            std::sqrt((x + 900.0) * (x + 900.0) + (z - 9500.0) * (z - 9500.0)) / 3200.0;
        // One peak at (-900, 9500) with radius 3200 adds 1000·(1 - r)^1.5.
        if (r < 1.0)
            lift += 1000.0 * (1.0 - r) * std::sqrt(1.0 - r);
        // Where no lift applies the noise is skipped, which leaves the valley floor flat.
        if (lift <= 0.0)
            return 0.0;
        lift *= 0.8 + 0.45 * noise::fbm(x / 5000.0, z / 5000.0, 2.0, 44u);
        const double octaves = octavesFor(1800.0, footprint, 11.0);
        const double crest = noise::ridged(x / 1800.0, z / 1800.0, octaves, 41u);
        const double body =
            noise::eroded(x / 2600.0, z / 2600.0, octavesFor(2600.0, footprint, 8.0), 43u);
        return lift * (0.45 + 0.75 * crest + 0.2 * body);
    }

    double height(double x, double z, double footprint) const override {
        const double ground = floorHeight(x, z, footprint) + mountains(x, z, footprint);
        // Clamping to the water level makes the channel a flat surface for the marcher.
        return std::fmax(ground, waterLevel);
    }

    Rgb sky(const Vec3& dir) const override {
        const double up = fmath::clamp01(dir.y);
        Rgb c = mix(skyHorizon_, skyZenith_, fmath::pow(up, 0.5));
        c = c + fromSrgb(255, 240, 220) * (0.25 * glow(dir, toSun_, 8.0));
        if (up < 0.02)
            return c;
        // Fair-weather clouds on a layer 3 km up.
        const double reach = 3000.0 / up;
        const double cx = dir.x * reach / 2200.0;
        const double cz = dir.z * reach / 2200.0;
        const double d = noise::fbm(cx, cz, 6.0, 71u) + 0.35 * noise::value1(cx * 0.3, 72u);
        const double cover = smoothstep(0.08, 0.45, d) * smoothstep(0.02, 0.12, up);
        if (cover <= 0.0)
            return c;
        // The same density sampled a step towards the sun: where the cloud is denser here than
        // there, shade rises and the side facing the sun brightens.
        const double lit = noise::fbm(cx + toSun_.x * 0.08, cz + toSun_.z * 0.08, 6.0, 71u);
        const double shade = fmath::clamp01(0.75 + 2.0 * (d - lit));
        const Rgb cloud = mix(fromSrgb(150, 162, 182), fromSrgb(252, 252, 250), shade);
        return mix(c, cloud, cover);
    }

    Rgb ground(const Vec3& p, const Vec3& dir, double t, double footprint) const override {
        // Footprint 1.0 leaves the cobbles out of the floor, so the water or land choice follows
        // the smooth bed.
        const double bed = floorHeight(p.x, p.z, 1.0) + mountains(p.x, p.z, footprint);
        Rgb c = bed < waterLevel ? water(p, dir, bed, footprint) : land(p, footprint);
        return aerial(c, haze_, t, 26000.0);
    }

private:
    Rgb skyLight(const Vec3& n) const {
        return mix(skyHorizon_, skyZenith_, 0.5) * (0.55 + 0.45 * n.y);
    }

    Rgb water(const Vec3& p, const Vec3& dir, double bed, double footprint) const {
        const double ripple =
            noise::fbm(p.x / 0.9, p.z / 5.0, octavesFor(5.0, footprint, 4.0), 51u);
        const double rx =
            noise::fbm(p.x / 1.7 + 3.1, p.z / 7.0, octavesFor(7.0, footprint, 3.0), 52u);
        // The normal is tilted by two stretched fbm fields, giving ripples along the flow.
        const Vec3 n = normalize({0.06 * rx, 1.0, 0.12 * ripple});
        const double depth = waterLevel - bed + 0.1 * noise::fbm(p.x / 3.0, p.z / 3.0, 3.0, 53u);
        const double streak =
            noise::fbm(p.x / 2.5, p.z / 30.0, octavesFor(30.0, footprint, 5.0), 54u);
        Rgb body =
            mix(fromSrgb(190, 214, 182), fromSrgb(138, 180, 148), smoothstep(0.0, 0.9, depth));
        body = body * (1.0 + 0.12 * streak);
        const double lit = 0.35 + 0.65 * fmath::clamp01(dot(n, toSun_));
        Rgb c = body * (sunColour_ * (0.22 * lit) + skyLight(n) * 0.55);
        // Foam forms only in water under 0.12 deep where the ripple noise is high.
        const double shallow = 1.0 - smoothstep(0.0, 0.12, depth);
        const double foam = shallow * smoothstep(0.1, 0.5, ripple);
        c = mix(c, fromSrgb(230, 236, 232), 0.6 * foam);
        const double cosine = fmath::clamp01(-dot(dir, n));
        // Schlick's approximation with a base of 0.02: head-on gives 0.02, grazing gives 1, and
        // the blend with the reflected sky is capped at 0.3.
        const double fresnel = 0.02 + 0.98 * fmath::pow(1.0 - cosine, 5.0);
        const Vec3 reflected = dir - n * (2.0 * dot(dir, n));
        return mix(c, sky(reflected), std::fmin(0.3, fresnel));
    }

    Rgb land(const Vec3& p, double footprint) const {
        const Vec3 n = groundNormal(*this, p, footprint);
        const double hill = p.y;
        // Gravel on the floor, scrub and scree on the slopes, rock and snow higher up.
        const noise::Cells stone = noise::cellular(p.x / 0.32, p.z / 0.32, 31u);
        // Bits 16 to 23 of the stone hash pick its tint; stones whose bits 4 to 6 are zero, one in
        // eight, get another palette.
        const double tint = ((stone.id >> 16) & 255u) / 255.0;
        Rgb gravel = mix(fromSrgb(104, 102, 98), fromSrgb(156, 152, 144), tint);
        if (((stone.id >> 4) & 7u) == 0u)
            gravel = mix(fromSrgb(120, 108, 98), fromSrgb(92, 96, 100), tint);
        // Gravel turns to a single average colour as the footprint grows from 0.02 to 0.3.
        const double far = smoothstep(0.02, 0.3, footprint);
        gravel = mix(gravel, fromSrgb(135, 130, 122), far);
        // Sand, silt and damp ground in broad patches.
        const double ground =
            noise::fbm(p.x / 35.0, p.z / 60.0, octavesFor(60.0, footprint, 5.0), 64u);
        gravel = mix(gravel, fromSrgb(150, 140, 120), smoothstep(0.2, 0.5, ground) * 0.6);
        gravel = gravel * (1.0 - 0.25 * smoothstep(-0.1, -0.45, ground));
        // Ground less than 0.05 above the water is darkened by 35%, fading out by 0.4.
        const double wet = 1.0 - smoothstep(0.05, 0.4, hill);
        gravel = gravel * (1.0 - 0.35 * wet);

        const double slope = 1.0 - n.y;
        const double patch = noise::fbm(p.x / 120.0, p.z / 120.0, 5.0, 61u);
        Rgb meadow = mix(fromSrgb(72, 90, 44), fromSrgb(112, 112, 66), 0.5 + 0.5 * patch);
        const double scrub = smoothstep(0.05, 0.3, noise::fbm(p.x / 60.0, p.z / 60.0, 5.0, 63u));
        meadow = mix(meadow, fromSrgb(40, 56, 30), scrub);
        Rgb rock = mix(fromSrgb(96, 92, 88), fromSrgb(132, 124, 114),
                       0.5 + 0.5 * noise::fbm(p.x / 40.0, p.y / 12.0, 4.0, 62u));
        Rgb c = gravel;
        // Layers by height and slope: meadow from 2 to 25 above the water on gentle ground, rock
        // on steep slopes, rock everywhere from about 700 to 1100, then snow.
        c = mix(c, meadow, smoothstep(2.0, 25.0, hill) * (1.0 - smoothstep(0.35, 0.6, slope)));
        c = mix(c, rock, smoothstep(0.3, 0.55, slope) * smoothstep(2.0, 30.0, hill));
        c = mix(c, rock, smoothstep(700.0, 1100.0, hill + 250.0 * patch));
        // The snow line wanders by ±300 with the patch noise; above it, ground may be a little
        // steeper per unit of height and still keep snow.
        const double snowLine = 1150.0 + 300.0 * patch;
        const double snow =
            smoothstep(snowLine - 200.0, snowLine + 200.0, hill) *
            smoothstep(0.62, 0.42, slope + 0.15 * patch - 0.0001 * (hill - snowLine));
        c = mix(c, fromSrgb(238, 242, 248), snow);

        // The shadow query starts 1 unit above the surface.
        const double shadow = grid_->sunlight(p + Vec3{0, 1.0, 0}, toSun_, 8.0);
        const double sun = fmath::clamp01(dot(n, toSun_)) * shadow;
        const Rgb light = sunColour_ * sun + skyLight(n) * 0.9;
        return c * light;
    }

    Vec3 toSun_;
    Rgb sunColour_, skyZenith_, skyHorizon_, haze_;
    std::unique_ptr<HeightGrid> grid_;
};

} // namespace

Raster<Rgb8> renderGlacierRiver(int width, int height) {
    const GlacierRiver scene;
    Camera camera;
    camera.position = {0.0, 12.0, 0.0};
    camera.focal = 1291.0;
    camera.horizon = 0.44;
    return renderLandscape(scene, camera, width, height, 2, 1001u);
}
