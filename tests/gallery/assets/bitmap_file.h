#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Reads the fields and pixels of an uncompressed Windows bitmap file,
// straight from its bytes.
class BitmapFile {
public:
    explicit BitmapFile(const QString& path);

    bool isValid() const { return bytes_.size() >= 54; }
    qsizetype size() const { return bytes_.size(); }
    QByteArray signature() const { return bytes_.left(2); }
    std::uint16_t u16(int offset) const;
    std::uint32_t u32(int offset) const;
    std::int32_t width() const { return static_cast<std::int32_t>(u32(18)); }
    std::int32_t height() const { return static_cast<std::int32_t>(u32(22)); }
    int bitsPerPixel() const { return u16(28); }

    struct Rgb {
        int r = 0, g = 0, b = 0;
        bool operator==(const Rgb&) const = default;
    };
    // Row 0 is the top row of the picture.
    Rgb rgb(int x, int y) const;
    int index(int x, int y) const;
    // Colour table entry k as stored: blue, green, red, reserved.
    const std::uint8_t* colourTableEntry(int k) const;

private:
    const std::uint8_t* row(int y) const;

    QByteArray bytes_;
};
