#pragma once

#include "colour.h"
#include "raster.h"

#include <cstdint>
#include <vector>

// A picture of colour-table indices with its colour table.
struct IndexedPicture {
    Raster<std::uint8_t> pixels;
    std::vector<Rgb8> palette;
};
