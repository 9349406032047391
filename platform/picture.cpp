/*
 * Gives a Picture its size accessors, which refuse a picture with no name, and converts pixel
 * lengths to whole HIMETRIC units at 96 pixels per inch.
 */
#include "platform/picture.h"

#include "platform/call_observer.h"
#include "platform/runtime_error.h"

#include <utility>

namespace platform {

Picture::Picture(std::shared_ptr<const PictureData> data, std::int32_t widthHimetric,
                 std::int32_t heightHimetric, std::string name)
    : data_(std::move(data)), width_(widthHimetric), height_(heightHimetric),
      name_(std::move(name)) {}

std::int32_t Picture::Width() const {
    announceCall("Width", name_);
    // A default-constructed Picture has an empty name and counts as none, so asking its size
    // raises instead of returning 0.
    if (isNone())
        raise(ErrorNumber::ObjectNotSet);
    return width_;
}

std::int32_t Picture::Height() const {
    announceCall("Height", name_);
    if (isNone())
        raise(ErrorNumber::ObjectNotSet);
    return height_;
}

std::int32_t himetricFromPixels(int pixels) {
    // The product is taken in 64 bits because a pixel count times 2540 can exceed 32 bits.
    const std::int64_t scaled = std::int64_t{pixels} * kHimetricPerInch;
    // Adding half the divisor rounds to the nearest unit: 100 pixels gives 254000, plus 48 is
    // 254048, divided by 96 is 2646.
    return static_cast<std::int32_t>((scaled + kPicturePixelsPerInch / 2) / kPicturePixelsPerInch);
}

} // namespace platform
