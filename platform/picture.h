#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The pixels behind a picture; defined by the side of the layer that made it.
class PictureData;

// A shared reference to a picture. Copies share the same pixels; nothing here
// ever copies them. Sizes are in HIMETRIC (2540 to the inch), whole units.
class Picture {
public:
    Picture() = default; // no picture
    Picture(std::shared_ptr<const PictureData> data, std::int32_t widthHimetric,
            std::int32_t heightHimetric, std::string name);

    bool isNone() const { return name_.empty(); }
    std::int32_t Width() const;
    std::int32_t Height() const;

    // The shared pixels, or null for a picture made without any (tests).
    const std::shared_ptr<const PictureData>& data() const { return data_; }
    // What the picture was made from, e.g. "Picture1_print.bmp".
    const std::string& name() const { return name_; }

    bool sharesPixelsWith(const Picture& other) const {
        return name_ == other.name_ && data_ == other.data_;
    }

private:
    std::shared_ptr<const PictureData> data_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::string name_;
};

// The resolution at which a picture without one of its own is measured.
inline constexpr int kPicturePixelsPerInch = 96;
inline constexpr int kHimetricPerInch = 2540;

// A pixel length in whole HIMETRIC units, to the nearest unit.
std::int32_t himetricFromPixels(int pixels);

} // namespace platform
