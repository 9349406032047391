/*
 * Draws a small indexed logo. sample() gives the colour at any point of a 74 by 61 plane from
 * geometric tests on the word strokes, the sun disc, two peak triangles and the valley band.
 * drawLogo() averages a 6 by 6 grid of samples per pixel, and nearest() maps each average to the
 * closest of the 16 palette entries by squared RGB distance. Within sample(), later tests paint
 * over earlier ones, except the word, which is returned before any other test.
 */
#include "logo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int width = 74;
constexpr int height = 61;
constexpr int subsamples = 6;

// Entries are addressed by index in sample(), and the logo's pixels store these indices, so their
// order matters.
const std::vector<Rgb8> palette = {
    {255, 255, 255}, {226, 234, 244}, {190, 208, 230}, {150, 180, 216},
    {104, 146, 196}, {64, 110, 170},  {36, 76, 136},   {20, 48, 96},
    {236, 242, 248}, {206, 222, 238}, {246, 168, 80},  {252, 212, 150},
    {250, 234, 212}, {232, 128, 60},  {120, 132, 150}, {44, 58, 82},
};

struct Colour {
    double r, g, b;
};

Colour toColour(Rgb8 c) {
    return {double(c.r), double(c.g), double(c.b)};
}

double square(double v) {
    return v * v;
}

struct Point {
    double x, y;
};

// p is projected onto line ab, and the parameter is clamped to 0..1 so that the nearest point
// stays on the segment.
double segmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::sqrt(square(p.x - a.x - t * dx) + square(p.y - a.y - t * dy));
}

// Which side of the line a -> b the point lies on.
double side(Point p, Point a, Point b) {
    // Sign of the cross product of ab and ap; it is zero on the line itself.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool insideTriangle(Point p, Point a, Point b, Point c) {
    const double s1 = side(p, a, b);
    const double s2 = side(p, b, c);
    const double s3 = side(p, c, a);
    // The same sign against all three edges means inside, whichever way the triangle winds; points
    // on an edge count as inside.
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

// The word, drawn with round-ended strokes; x-height 9, ascenders 14.
bool inWord(Point p) {
    constexpr double stroke = 1.25;
    // Letter coordinates are offsets from the baseline at y 58, negative upward.
    constexpr double base = 58.0;
    auto line = [&](double x0, double y0, double x1, double y1) {
        return segmentDistance(p, {x0, base + y0}, {x1, base + y1}) <= stroke;
    };
    auto ring = [&](double cx, double cy, double r) {
        // Tests the distance to the circle itself, giving an outlined ring rather than a filled
        // disc.
        return std::fabs(std::sqrt(square(p.x - cx) + square(p.y - (base + cy))) - r) <= stroke;
    };
    // t
    if (line(7.5, -13.0, 7.5, -2.5) || line(4.5, -9.0, 11.0, -9.0) || line(7.5, -2.5, 10.5, -1.2))
        return true;
    // a
    if (ring(19.0, -4.4, 3.6) || line(22.8, -8.6, 22.8, -1.2))
        return true;
    // l
    if (line(28.5, -14.0, 28.5, -1.2))
        return true;
    // v
    if (line(33.5, -8.6, 37.5, -1.2) || line(37.5, -1.2, 41.5, -8.6))
        return true;
    // o
    return ring(49.5, -4.4, 3.9);
}

Colour sample(Point p) {
    const Colour white = toColour(palette[0]);
    // The word sits under the mark, shifted to the centre.
    if (inWord({p.x - 9.0, p.y}))
        return toColour(palette[7]);

    const Point main{30.0, 5.0}, second{50.0, 14.0}, saddle{40.0, 24.0};
    const Point left{5.0, 41.0}, right{69.0, 41.0}, foot{40.0, 41.0};
    Colour c = white;
    // The sun, behind the peaks.
    const double sun = std::sqrt(square(p.x - 57.0) + square(p.y - 10.0));
    // Two tones: an inner disc of radius 5 and a ring out to radius 7.5.
    if (sun < 7.5)
        c = toColour(sun < 5.0 ? palette[11] : palette[10]);
    const bool inMain = insideTriangle(p, left, main, {52.0, 41.0});
    // The second peak is the union of two triangles sharing the edge from saddle to right.
    const bool inSecond =
        insideTriangle(p, saddle, second, right) || insideTriangle(p, saddle, right, foot);
    if (inMain || inSecond) {
        // The sun is on the right: faces left of each summit's fall line are in shade.
        const bool shade =
            inMain ? side(p, main, {36.0, 41.0}) > 0.0 : side(p, second, {54.0, 41.0}) > 0.0;
        c = toColour(shade ? palette[6] : palette[4]);
        const Point top = inMain ? main : second;
        // The snow line lies 9 below the main summit or 7 below the second, lowered further by
        // 2·|fmod(x, 4) − 2|, which runs between 0 and 4, giving a zig-zag edge with a period of
        // 4.
        const double snowLine =
            top.y + (inMain ? 9.0 : 7.0) + 2.0 * std::fabs(std::fmod(p.x, 4.0) - 2.0);
        if (p.y < snowLine)
            c = toColour(shade ? palette[2] : palette[0]);
        // On the lit side, snow more than one unit below the summit takes entry 8, so only the
        // topmost unit keeps entry 0.
        if (p.y < snowLine && !shade && p.y > top.y + 1.0)
            c = toColour(palette[8]);
    }
    // The valley floor under the peaks.
    if (p.y >= 41.0 && p.y < 43.0 && p.x > 5.0 && p.x < 69.0)
        c = toColour(palette[5]);
    return c;
}

std::uint8_t nearest(const Colour& c) {
    std::uint8_t best = 0;
    double bestDistance = 1.0e30;
    // Only a strictly smaller distance replaces the best, so ties keep the lower index.
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Colour p = toColour(palette[i]);
        const double d =
            (p.r - c.r) * (p.r - c.r) + (p.g - c.g) * (p.g - c.g) + (p.b - c.b) * (p.b - c.b);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<std::uint8_t>(i);
        }
    }
    return best;
}

} // namespace

IndexedPicture drawLogo() {
    IndexedPicture logo{Raster<std::uint8_t>(width, height), palette};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum{0, 0, 0};
            for (int sy = 0; sy < subsamples; ++sy) {
                for (int sx = 0; sx < subsamples; ++sx) {
                    const Colour c =
                        sample({x + (sx + 0.5) / subsamples, y + (sy + 0.5) / subsamples});
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            }
            constexpr double n = subsamples * subsamples;
            // The average is reduced to a single palette index, so edges come out as the nearest
            // in-between palette shade, not a true blend.
            logo.pixels.at(x, y) = nearest({sum.r / n, sum.g / n, sum.b / n});
        }
    }
    return logo;
}
