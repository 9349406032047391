#pragma once

#include "platform/picture.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>
#include <string>

namespace platform {

// The pixels of a stored picture. It wraps the stored file's bytes without
// copying them and decodes them the first time the pixels are needed.
class PictureData {
public:
    // `format` names the file's format ("bmp", "gif"); empty, it is found from the bytes.
    PictureData(QByteArray fileBytes, QSize pixelSize, QByteArray format = {});

    QSize pixelSize() const { return pixelSize_; }
    const QByteArray& fileBytes() const { return fileBytes_; }
    // The decoded pixels; a null image when the bytes do not decode.
    const QImage& image() const;

private:
    QByteArray fileBytes_;
    QSize pixelSize_;
    QByteArray format_;
    mutable QImage image_;
    mutable bool decoded_ = false;
};

// A Picture of `data`, measured in HIMETRIC from its pixel size.
Picture makePicture(std::shared_ptr<const PictureData> data, std::string name);

} // namespace platform
