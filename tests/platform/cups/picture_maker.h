#pragma once

#include "platform/picture.h"

#include <QImage>

#include <string>

// A Picture holding `image`, stored as a BMP as the program's own pictures are.
platform::Picture pictureOf(const QImage& image, std::string name);

// An image in which every pixel differs from its neighbours, so that any
// resampling or lossy coding of it shows.
QImage noiseImage(int width, int height);
