#include "platform/cups/page_document.h"

#include "platform/cups/flate_image.h"
#include "platform/cups/pdf_file.h"
#include "platform/runtime_error.h"

namespace platform::cups {
namespace {

const QByteArray kTitle = "(Talvo Demo)";

QByteArray imageDictionary(QSize pixels) {
    const QByteArray width = QByteArray::number(pixels.width());
    return "/Type /XObject /Subtype /Image /Width " + width + " /Height " +
           QByteArray::number(pixels.height()) +
           " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode"
           " /DecodeParms <</Predictor 11 /Colors 3 /BitsPerComponent 8 /Columns " +
           width + ">>";
}

// Draws image `name` into `target`: the image's unit square scaled and moved there.
QByteArray drawing(const QByteArray& name, const QRectF& target) {
    using N = PdfFile;
    return "q " + N::number(target.width()) + " 0 0 " + N::number(target.height()) + ' ' +
           N::number(target.x()) + ' ' + N::number(target.y()) + " cm /" + name + " Do Q\n";
}

} // namespace

PageDocument::PageDocument(const QPageLayout& layout) : layout_(layout) {
    if (!layout_.isValid() || layout_.paintRect(QPageLayout::Point).isEmpty())
        raise(ErrorNumber::PrinterError, "The page cannot be started");
}

void PageDocument::drawImage(const QImage& image, const QRectF& target) {
    // PDF measures up from the bottom edge of the sheet.
    const QRectF paint = layout_.paintRect(QPageLayout::Point);
    const double sheetHeight = layout_.fullRect(QPageLayout::Point).height();
    const QRectF onPage(paint.left() + target.left(),
                        sheetHeight - (paint.top() + target.top() + target.height()),
                        target.width(), target.height());
    images_.push_back({image.size(), flateRgbRows(image), onPage});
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
        const QByteArray name = "Im" + QByteArray::number(i + 1);
        const int object = file.reserve();
        file.writeStream(object, imageDictionary(images_[i].pixels), images_[i].data);
        resources += " /" + name + ' ' + PdfFile::reference(object);
        drawings += drawing(name, images_[i].target);
    }
    images_.clear();

    const QRectF sheet = layout_.fullRect(QPageLayout::Point);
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
