#pragma once

#include "colour.h"
#include "raster.h"

#include <cstdint>

// The picture without skipLeft columns at its left edge and skipBottom rows
// at its bottom, reduced to width x height by averaging the covered area.
Raster<Rgb8> colourThumbnail(const Raster<Rgb8>& picture, int skipLeft, int skipBottom, int width,
                             int height);

// Grey levels (BT.601 luma) with grain: uniform noise in -63..63 on red, green
// and blue independently, turned to luma the same way. Fixed seed, fresh noise
// for every pixel.
Raster<std::uint8_t> greyThumbnail(const Raster<Rgb8>& colour, std::uint32_t seed);
