#pragma once

#include "colour.h"
#include "raster.h"

// The four photographs, each rendered at the given size.
Raster<Rgb8> renderGlacierRiver(int width, int height);
Raster<Rgb8> renderSunsetTower(int width, int height);
Raster<Rgb8> renderEveningPeak(int width, int height);
Raster<Rgb8> renderCloudSeaRidge(int width, int height);
