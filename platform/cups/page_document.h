#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>

namespace platform::cups {

// One page being drawn, rendered to PDF in memory. Images go in at their full
// pixel size and losslessly; the PDF's viewer or the printer scales them.
class PageDocument {
public:
    // Begins the page; raises a printer error when the layout is unusable.
    explicit PageDocument(const QPageLayout& layout);

    // `target` is in points from the top-left corner of the layout's paint rect.
    void drawImage(const QImage& image, const QRectF& target);
    // Ends the page and returns the PDF; raises a printer error when that fails.
    QByteArray finish();

private:
    QByteArray pdf_;
    QBuffer buffer_{&pdf_};
    QPdfWriter writer_{&buffer_};
    QPainter painter_;
};

} // namespace platform::cups
