/*
 * Shrinks an RGB picture by area averaging, then turns it into grainy grey. spans computes, for
 * one axis, which source cells each target cell covers and with what fraction. colourThumbnail
 * multiplies the two axes' weights, so each output pixel is a weighted average of the source
 * pixels under it. greyThumbnail draws three uniform grain values per pixel from a seeded mt19937
 * in raster order, so a given seed and image always give the same result.
 */
#include "thumbnail.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Weights of the source cells [first, first + weights.size()) that one
// target cell covers, for a reduction of n source cells to m.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

// Example n = 5, m = 2: scale 2.5; cell 0 covers [0, 2.5) with weights 0.4, 0.4, 0.2; cell 1
// starts at 2 with 0.2, 0.4, 0.4. The weights of each span sum to 1, and k < n guards against end
// rounding past the last cell.
std::vector<Span> spans(int n, int m) {
    std::vector<Span> result(m);
    const double scale = static_cast<double>(n) / m;
    for (int i = 0; i < m; ++i) {
        const double begin = i * scale;
        const double end = (i + 1) * scale;
        Span& s = result[i];
        s.first = static_cast<int>(std::floor(begin));
        for (int k = s.first; k < end && k < n; ++k)
            s.weights.push_back((std::min<double>(k + 1, end) - std::max<double>(k, begin)) /
                                scale);
    }
    return result;
}

std::uint8_t toByte(double v) {
    // Adding 0.5 before truncation rounds to the nearest byte.
    return static_cast<std::uint8_t>(std::clamp(v + 0.5, 0.0, 255.0));
}

// An integer in [-63, 63], each value equally likely.
int grain(std::mt19937& random) {
    constexpr std::uint32_t range = 127;
    // limit is the largest multiple of 127 not above 2^32 - 1; rejecting draws at or above it
    // leaves v % 127 uniform.
    constexpr std::uint32_t limit = 0xFFFFFFFFu - 0xFFFFFFFFu % range;
    std::uint32_t v = 0;
    do
        v = random();
    while (v >= limit);
    return static_cast<int>(v % range) - 63;
}

} // namespace

Raster<Rgb8> colourThumbnail(const Raster<Rgb8>& picture, int skipLeft, int skipBottom, int width,
                             int height) {
    const std::vector<Span> across = spans(picture.width() - skipLeft, width);
    // Rows are read from index 0, so the skipBottom rows dropped are the highest-indexed ones;
    // columns are offset by skipLeft instead.
    const std::vector<Span> down = spans(picture.height() - skipBottom, height);
    Raster<Rgb8> out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double r = 0.0;
            double g = 0.0;
            double b = 0.0;
            for (std::size_t j = 0; j < down[y].weights.size(); ++j) {
                for (std::size_t i = 0; i < across[x].weights.size(); ++i) {
                    // Both axes' weights sum to 1, so their products do too and the average stays
                    // within 0..255.
                    const double w = down[y].weights[j] * across[x].weights[i];
                    const Rgb8 p = picture.at(skipLeft + across[x].first + static_cast<int>(i),
                                              down[y].first + static_cast<int>(j));
                    r += w * p.r;
                    g += w * p.g;
                    b += w * p.b;
                }
            }
            out.at(x, y) = {toByte(r), toByte(g), toByte(b)};
        }
    }
    return out;
}

Raster<std::uint8_t> greyThumbnail(const Raster<Rgb8>& colour, std::uint32_t seed) {
    std::mt19937 random(seed);
    Raster<std::uint8_t> out(colour.width(), colour.height());
    for (int y = 0; y < colour.height(); ++y) {
        for (int x = 0; x < colour.width(); ++x) {
            const Rgb8 p = colour.at(x, y);
            const int nr = grain(random);
            const int ng = grain(random);
            const int nb = grain(random);
            // Luma in thousandths keeps the sum exact.
            const int milli = 299 * (p.r + nr) + 587 * (p.g + ng) + 114 * (p.b + nb);
            out.at(x, y) = static_cast<std::uint8_t>(std::clamp((milli + 500) / 1000, 0, 255));
        }
    }
    return out;
}
