#pragma once

#include "colour.h"
#include "raster.h"
#include "vec3.h"

// A level pinhole camera looking along +z; the horizon row and the optical
// centre are shifted like a shift lens, so verticals stay vertical.
struct Camera {
    Vec3 position;
    double focal = 1000.0; // in output pixels
    double horizon = 0.5;  // horizon row as a fraction of the picture height
};

struct MarchLimits {
    double nearDistance = 1.0;
    double farDistance = 1.0e4;
    double topHeight = 1.0e4;    // no ground rises above this
    double relativeStep = 0.004; // march step as a fraction of the distance
};

// A height field with its shading and the sky above it.
class Scene {
public:
    virtual ~Scene() = default;
    virtual MarchLimits limits() const = 0;
    // Ground height at (x, z); footprint is the size of a pixel there.
    virtual double height(double x, double z, double footprint) const = 0;
    // Colour of the ground point p, seen along the unit vector dir from distance t.
    virtual Rgb ground(const Vec3& p, const Vec3& dir, double t, double footprint) const = 0;
    virtual Rgb sky(const Vec3& dir) const = 0;
};

// Normal of the ground at p, a point on it.
Vec3 groundNormal(const Scene& scene, const Vec3& p, double footprint);

// Renders the scene with supersample x supersample rays a pixel.
Raster<Rgb8> renderLandscape(const Scene& scene, const Camera& camera, int width, int height,
                             int supersample, unsigned ditherSeed);
