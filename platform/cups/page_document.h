#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QRectF>

#include <vector>

namespace platform::cups {

// One page being drawn, written as PDF in memory. Images go in at their full
// pixel size and losslessly; the PDF's viewer or the printer scales them.
class PageDocument {
public:
    // Begins the page; raises a printer error when the layout is unusable.
    explicit PageDocument(const QPageLayout& layout);

    // `target` is in points from the top-left corner of the layout's paint rect.
    void drawImage(const QImage& image, const QRectF& target);
    // Ends the page and returns the PDF.
    QByteArray finish();

private:
    struct PlacedImage {
        QSize pixels;
        QByteArray data; // see flateRgbRows()
        QRectF target;   // points from the page's bottom-left corner, as PDF has them
    };

    QPageLayout layout_;
    std::vector<PlacedImage> images_;
};

} // namespace platform::cups
