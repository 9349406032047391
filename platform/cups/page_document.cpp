#include "platform/cups/page_document.h"

#include "platform/runtime_error.h"

namespace platform::cups {
namespace {
constexpr double kPointsPerInch = 72.0;
}

PageDocument::PageDocument(const QPageLayout& layout) {
    buffer_.open(QIODevice::WriteOnly);
    writer_.setCreator(QStringLiteral("Talvo Demo"));
    writer_.setTitle(QStringLiteral("Talvo Demo"));
    if (!writer_.setPageLayout(layout) || !painter_.begin(&writer_))
        raise(ErrorNumber::PrinterError, "The page cannot be started");
    // Without this hint Qt stores every image as JPEG.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    const double scale = writer_.resolution() / kPointsPerInch;
    painter_.scale(scale, scale);
}

void PageDocument::drawImage(const QImage& image, const QRectF& target) {
    painter_.drawImage(target, image);
}

QByteArray PageDocument::finish() {
    if (!painter_.end())
        raise(ErrorNumber::PrinterError, "The page cannot be finished");
    buffer_.close();
    return pdf_;
}

} // namespace platform::cups
