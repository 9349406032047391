#include "platform/qt/stored_pictures.h"

#include "platform/qt/picture_data.h"
#include "platform/runtime_error.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>

#include <memory>
#include <string>

namespace platform {

Picture loadStoredPicture(std::string_view fileName) {
    const std::string name(fileName);
    const QResource resource(QStringLiteral(":/assets/") + QString::fromStdString(name));
    if (!resource.isValid())
        raise(ErrorNumber::InvalidPicture, "Invalid picture: " + name + " is not stored");

    // Pictures are stored uncompressed, so this wraps the stored bytes in place.
    QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
                           ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                     resource.size())
                           : resource.uncompressedData();
    // Read as the format its suffix names: guessing would load every image
    // format plugin to ask each of them.
    const QByteArray format = QByteArray::fromStdString(name.substr(name.rfind('.') + 1));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid())
        raise(ErrorNumber::InvalidPicture, "Invalid picture: " + name + " cannot be read");
    return makePicture(std::make_shared<const PictureData>(bytes, size, format), name);
}

} // namespace platform
