/*
 * Fills a larger raster with the frame colour, then copies the inner picture into it, offset by
 * the left and top widths.
 */
#include "frame.h"

Raster<Rgb8> addFrame(const Raster<Rgb8>& inner, const FrameWidths& frame) {
    Raster<Rgb8> out(inner.width() + frame.left + frame.right,
                     inner.height() + frame.top + frame.bottom, frameColour);
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x)
            out.at(x + frame.left, y + frame.top) = inner.at(x, y);
    return out;
}
