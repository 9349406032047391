/*
 * Keeps the pixels in one vector, row by row, and at() maps (x, y) to y · width + x.
 */
#pragma once

#include <cstddef>
#include <vector>

// A width x height grid of pixels, row 0 at the top.
template <typename Pixel> class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Pixel fill = Pixel{})
        : width_(width), height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }

private:
    // No bounds check is made; the factors are widened to size_t before multiplying, so large
    // rasters do not overflow int.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};
