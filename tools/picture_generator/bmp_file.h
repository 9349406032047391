#pragma once

#include "colour.h"
#include "raster.h"

#include <cstdint>
#include <string>

// Windows bitmap files with bottom-up rows, no compression and no stored
// resolution. Both throw std::runtime_error when the file cannot be written.
void writeBmp24(const std::string& path, const Raster<Rgb8>& image);

// 8 bits a pixel, with the 256-entry grey ramp as colour table.
void writeBmpGrey(const std::string& path, const Raster<std::uint8_t>& image);
