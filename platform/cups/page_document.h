#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <vector>

namespace platform::cups {

// One page being drawn, written as PDF in memory. Images go in at their full
// pixel size and losslessly; the PDF's viewer or the printer scales them.
// The PDF always holds the sheet upright, as the printer takes it: a landscape
// page is drawn on it turned a quarter clockwise (its top along the sheet's
// right edge), so that no filter or printer turns it again.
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
        QByteArray data;      // see flateRgbRows()
        QTransform placement; // the image's unit square onto the upright sheet, in
                              // points from its bottom-left corner, as PDF has them
    };

    // The sheet as the PDF holds it, in points.
    QSizeF sheet() const;

    QPageLayout layout_;
    std::vector<PlacedImage> images_;
};

} // namespace platform::cups
