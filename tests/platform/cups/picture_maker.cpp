/*
 * Wraps a QImage as a platform picture by encoding it as BMP bytes, and makes seeded random-noise
 * images so tests can compare output pixel for pixel.
 */
#include "picture_maker.h"

#include "platform/qt/picture_data.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <memory>

platform::Picture pictureOf(const QImage& image, std::string name) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return platform::makePicture(std::make_shared<platform::PictureData>(bytes, image.size()),
                                 std::move(name));
}

QImage noiseImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same noise on every call, so the expected image is the one passed
    // in.
    QRandomGenerator random(4711);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xff000000 | random.bounded(0x1000000));
    }
    return image;
}
