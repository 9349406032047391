#pragma once

#include "colour.h"
#include "raster.h"

// The flat near-white frame around a full-size photograph.
struct FrameWidths {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

inline constexpr Rgb8 frameColour{254, 255, 253};

Raster<Rgb8> addFrame(const Raster<Rgb8>& inner, const FrameWidths& frame);
