#pragma once

#include <QByteArray>
#include <QImage>

namespace platform::cups {

// The image's pixels, opaque 8-bit RGB, losslessly as one zlib stream: each
// row is led by the PNG Sub predictor's tag and holds each byte's difference
// from the byte one pixel to its left. A PDF image reads it with /FlateDecode
// and /DecodeParms << /Predictor 11 /Colors 3 /BitsPerComponent 8 /Columns
// width >>. Strips of rows are compressed side by side on threads of their own.
QByteArray flateRgbRows(const QImage& image);

} // namespace platform::cups
