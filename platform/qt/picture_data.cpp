#include "platform/qt/picture_data.h"

#include <utility>

namespace platform {

PictureData::PictureData(QByteArray fileBytes, QSize pixelSize)
    : fileBytes_(std::move(fileBytes)), pixelSize_(pixelSize) {}

const QImage& PictureData::image() const {
    if (!decoded_) {
        image_ = QImage::fromData(fileBytes_);
        decoded_ = true;
    }
    return image_;
}

Picture makePicture(std::shared_ptr<const PictureData> data, std::string name) {
    const QSize size = data->pixelSize();
    return Picture(std::move(data), himetricFromPixels(size.width()),
                   himetricFromPixels(size.height()), std::move(name));
}

} // namespace platform
