/*
 * Reads little-endian header fields and bottom-up pixel rows directly out of the whole file held
 * in memory. Every accessor expects a file that passed isValid.
 */
#include "bitmap_file.h"

#include <QFile>

BitmapFile::BitmapFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes_ = file.readAll();
}

std::uint16_t BitmapFile::u16(int offset) const {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes_.constData()) + offset;
    // Low byte first: bytes 0x36 0x00 read as 54.
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t BitmapFile::u32(int offset) const {
    return u16(offset) | static_cast<std::uint32_t>(u16(offset + 2)) << 16;
}

const std::uint8_t* BitmapFile::row(int y) const {
    // Rows are padded to four bytes: 170 pixels at 24 bits use 510 bytes and take 512.
    const int stride = (width() * bitsPerPixel() / 8 + 3) / 4 * 4;
    const int stored = height() - 1 - y; // rows are stored bottom-up
    return reinterpret_cast<const std::uint8_t*>(bytes_.constData()) + u32(10) +
           static_cast<qsizetype>(stored) * stride;
}

BitmapFile::Rgb BitmapFile::rgb(int x, int y) const {
    const std::uint8_t* p = row(y) + 3 * x;
    return {p[2], p[1], p[0]};
}

int BitmapFile::index(int x, int y) const {
    return row(y)[x];
}

const std::uint8_t* BitmapFile::colourTableEntry(int k) const {
    // The table follows the 14-byte file header and the 40-byte info header.
    return reinterpret_cast<const std::uint8_t*>(bytes_.constData()) + 54 + 4 * k;
}
