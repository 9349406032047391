/*
 * Holds a stored picture's file bytes and decodes them into an image only on first request,
 * keeping the result. makePicture wraps this data in a Picture sized in HIMETRIC from the pixel
 * size it was given.
 */
#include "platform/qt/picture_data.h"

#include <QBuffer>
#include <QImageReader>

#include <utility>

namespace platform {

PictureData::PictureData(QByteArray fileBytes, QSize pixelSize, QByteArray format)
    : fileBytes_(std::move(fileBytes)), pixelSize_(pixelSize), format_(std::move(format)) {}

const QImage& PictureData::image() const {
    // Decoding happens once per object; the mutable members let a const caller fill the cache.
    if (!decoded_) {
        QBuffer buffer;
        buffer.setData(fileBytes_);
        QImageReader reader(&buffer, format_);
        // A named format is read as that alone, without guessing.
        reader.setAutoDetectImageFormat(format_.isEmpty());
        image_ = reader.read();
        // The flag is set even when reading fails, so a failed decode is not retried and image_
        // stays a null image.
        decoded_ = true;
    }
    return image_;
}

// data is dereferenced here, so it must not be null. For example, 32 by 32 pixels gives 847 by 847
// HIMETRIC.
Picture makePicture(std::shared_ptr<const PictureData> data, std::string name) {
    const QSize size = data->pixelSize();
    return Picture(std::move(data), himetricFromPixels(size.width()),
                   himetricFromPixels(size.height()), std::move(name));
}

} // namespace platform
