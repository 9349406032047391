/*
 * Builds a one-page PDF in memory. drawImage compresses each image at once and records the
 * transform from its unit square to the upright sheet. finish reserves the fixed objects and
 * writes each image as an XObject. It then writes the page tree, a content stream that draws the
 * images in the order given, and the document info. Later images paint over earlier ones. finish
 * empties the list, so a second call yields a page with no images.
 */
#include "platform/cups/page_document.h"

#include "platform/cups/flate_image.h"
#include "platform/cups/pdf_file.h"
#include "platform/runtime_error.h"

namespace platform::cups {
namespace {

// The parentheses make this a PDF literal string.
const QByteArray kTitle = "(Talvo Demo)";

// Columns must equal the width so that the predictor's rows match those written by flateRgbRows.
QByteArray imageDictionary(QSize pixels) {
    const QByteArray width = QByteArray::number(pixels.width());
    return "/Type /XObject /Subtype /Image /Width " + width + " /Height " +
           QByteArray::number(pixels.height()) +
           " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode"
           " /DecodeParms <</Predictor 11 /Colors 3 /BitsPerComponent 8 /Columns " +
           width + ">>";
}

// Draws image `name` with its unit square placed on the sheet by `placement`.
QByteArray drawing(const QByteArray& name, const QTransform& placement) {
    using N = PdfFile;
    // q and Q save and restore the graphics state, so each cm matrix moves only its own image.
    return "q " + N::number(placement.m11()) + ' ' + N::number(placement.m12()) + ' ' +
           N::number(placement.m21()) + ' ' + N::number(placement.m22()) + ' ' +
           N::number(placement.dx()) + ' ' + N::number(placement.dy()) + " cm /" + name + " Do Q\n";
}

} // namespace

PageDocument::PageDocument(const QPageLayout& layout) : layout_(layout) {
    if (!layout_.isValid() || layout_.paintRect(QPageLayout::Point).isEmpty())
        raise(ErrorNumber::PrinterError, "The page cannot be started");
}

void PageDocument::drawImage(const QImage& image, const QRectF& target) {
    // Points on the page as turned, from its top-left corner.
    const QRectF onPage = target.translated(layout_.paintRect(QPageLayout::Point).topLeft());
    const QSizeF sheet = this->sheet();
    // PDF measures up from the bottom edge of the sheet; an image fills the unit square.
    const QTransform placement =
        layout_.orientation() == QPageLayout::Portrait
            ? QTransform(onPage.width(), 0, 0, onPage.height(), onPage.left(),
                         sheet.height() - onPage.bottom())
            // The page's left-to-right runs down the sheet, its top-to-bottom
            // from the sheet's right edge leftwards.
            : QTransform(0, -onPage.width(), onPage.height(), 0, sheet.width() - onPage.bottom(),
                         sheet.height() - onPage.left());
    // Compressed at drawing time, so only the compressed bytes are kept.
    images_.push_back({image.size(), flateRgbRows(image), placement});
}

QSizeF PageDocument::sheet() const {
    const QSizeF page = layout_.fullRect(QPageLayout::Point).size();
    // A landscape layout's full rect is wider than it is tall; transposed, it becomes the upright
    // sheet.
    return layout_.orientation() == QPageLayout::Portrait ? page : page.transposed();
}

QByteArray PageDocument::finish() {
    PdfFile file;
    const int catalog = file.reserve();
    const int pages = file.reserve();
    const int page = file.reserve();
    const int content = file.reserve();
    const int info = file.reserve();

    QByteArray resources;
    QByteArray drawings;
    for (std::size_t i = 0; i < images_.size(); ++i) {
        // Named Im1, Im2 and so on, in drawing order.
        const QByteArray name = "Im" + QByteArray::number(i + 1);
        const int object = file.reserve();
        file.writeStream(object, imageDictionary(images_[i].pixels), images_[i].data);
        resources += " /" + name + ' ' + PdfFile::reference(object);
        drawings += drawing(name, images_[i].placement);
    }
    images_.clear();

    const QSizeF sheet = this->sheet();
    file.write(catalog, "<</Type /Catalog /Pages " + PdfFile::reference(pages) + ">>");
    file.write(pages, "<</Type /Pages /Kids [" + PdfFile::reference(page) + "] /Count 1>>");
    file.write(page, "<</Type /Page /Parent " + PdfFile::reference(pages) + " /MediaBox [0 0 " +
                         PdfFile::number(sheet.width()) + ' ' + PdfFile::number(sheet.height()) +
                         "] /Resources <</XObject <<" + resources + ">> >> /Contents " +
                         PdfFile::reference(content) + ">>");
    file.writeStream(content, "", drawings);
    file.write(info, "<</Title " + kTitle + " /Creator " + kTitle + ">>");
    return file.finish(catalog, info);
}

} // namespace platform::cups
