#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// What a PDF holds, read with poppler-utils. Each function throws
// std::runtime_error when the tool fails.
namespace pdfprobe {

struct PageInfo {
    int pages = 0;
    QSizeF pageSize; // points, of the first page
};

// One row of `pdfimages -list`.
struct ImageInfo {
    int page = 0;
    int width = 0;
    int height = 0;
    QString colour;   // "rgb", "gray", ...
    QString encoding; // "image" (Flate), "jpeg", ...
};

PageInfo pageInfo(const QByteArray& pdf);
QList<ImageInfo> imageList(const QByteArray& pdf);
// The embedded images, as they are stored.
QList<QImage> images(const QByteArray& pdf);
// The first page rendered at `dotsPerInch`.
QImage renderFirstPage(const QByteArray& pdf, int dotsPerInch);
// Where anything but white shows on the first page, in points from its
// top-left corner, to half a point.
QRectF markedArea(const QByteArray& pdf);

} // namespace pdfprobe
