/*
 * Builds a whole BMP file in memory as little-endian bytes and writes it in one go. headers() lays
 * down both headers, each writer then appends its own colour table if it has one, and after that
 * come the rows from the bottom of the raster up, each padded to a multiple of four bytes. save()
 * writes the finished buffer.
 */
#include "bmp_file.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

// Appends integers least significant byte first, as BMP stores them; u16 keeps only the low 16
// bits of its argument.
class ByteWriter {
public:
    void u16(std::uint32_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFFu);
        u16(v >> 16);
    }
    void byte(std::uint8_t v) { bytes.push_back(v); }

    std::vector<std::uint8_t> bytes;
};

// Bytes in one stored row, rounded up to a multiple of four. For example, a width of 5 at 24 bits
// gives 15 bytes, which rounds to 16, so each row gets one padding byte.
int paddedRow(int width, int bitsPerPixel) {
    return (width * bitsPerPixel / 8 + 3) / 4 * 4;
}

// The 14-byte file header, the 40-byte information header and the colour table.
ByteWriter headers(int width, int height, int bitsPerPixel, int colours) {
    // Pixel data starts after the 54 header bytes plus four bytes for each colour-table entry;
    // with 256 greys that is 1078.
    const std::uint32_t offset = 54 + 4 * colours;
    const std::uint32_t pixelBytes = paddedRow(width, bitsPerPixel) * height;
    ByteWriter w;
    w.byte('B');
    w.byte('M');
    // Total file size: headers, colour table and all padded rows.
    w.u32(offset + pixelBytes);
    w.u16(0);
    w.u16(0);
    w.u32(offset);
    w.u32(40);
    w.u32(static_cast<std::uint32_t>(width));
    w.u32(static_cast<std::uint32_t>(height)); // positive: rows stored bottom-up
    w.u16(1);
    w.u16(static_cast<std::uint32_t>(bitsPerPixel));
    w.u32(0); // no compression
    w.u32(pixelBytes);
    w.u32(0); // no resolution stored
    w.u32(0);
    // Colours used and colours important, both 0 for the 24-bit file, which has no table.
    w.u32(static_cast<std::uint32_t>(colours));
    w.u32(static_cast<std::uint32_t>(colours));
    return w;
}

void save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // trunc replaces any earlier file; the stream state checked after write catches both a failed
    // open and a short write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

void writeBmp24(const std::string& path, const Raster<Rgb8>& image) {
    ByteWriter w = headers(image.width(), image.height(), 24, 0);
    const int padding = paddedRow(image.width(), 24) - image.width() * 3;
    // The last raster row is written first, matching the positive height in the header.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgb8 p = image.at(x, y);
            // Each pixel is stored blue, green, red.
            w.byte(p.b);
            w.byte(p.g);
            w.byte(p.r);
        }
        for (int i = 0; i < padding; ++i)
            w.byte(0);
    }
    save(path, w.bytes);
}

void writeBmpGrey(const std::string& path, const Raster<std::uint8_t>& image) {
    ByteWriter w = headers(image.width(), image.height(), 8, 256);
    // Index k maps to grey k, so each stored pixel byte is simply the pixel's grey value.
    for (int k = 0; k < 256; ++k) {
        const auto v = static_cast<std::uint8_t>(k);
        w.byte(v);
        w.byte(v);
        w.byte(v);
        w.byte(0);
    }
    const int padding = paddedRow(image.width(), 8) - image.width();
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x)
            w.byte(image.at(x, y));
        for (int i = 0; i < padding; ++i)
            w.byte(0);
    }
    save(path, w.bytes);
}
