/*
 * Presents one CUPS queue through the Printer interface and announces every public operation with
 * the queue name. The queue's facts are fetched on first need and kept for the object's life. The
 * page layout is derived from those facts and the current orientation at each call. The first
 * DrawPicture opens a PageDocument with the layout of that moment, so a later SetOrientation does
 * not turn a page already begun. Callers work in twips and the document in points.
 */
#include "platform/cups/cups_printer.h"

#include "platform/call_observer.h"
#include "platform/call_text.h"
#include "platform/cups/cups_job.h"
#include "platform/cups/page_document.h"
#include "platform/cups/print_server.h"
#include "platform/cups/queue_page_layout.h"
#include "platform/qt/picture_data.h"
#include "platform/runtime_error.h"
#include "platform/scale_units.h"

#include <QRectF>

#include <utility>

namespace platform::cups {
namespace {

constexpr const char* kJobTitle = "Talvo Demo";
// A point is 20 twips, so a paint rect 500 pt wide reads as 10000.
constexpr double kTwipsPerPoint = 20.0;

} // namespace

CupsPrinter::CupsPrinter(std::string queue) : queue_(std::move(queue)) {}

CupsPrinter::~CupsPrinter() = default;

std::string CupsPrinter::GetDeviceName() const {
    announceCall("GetDeviceName", queue_);
    return queue_;
}

void CupsPrinter::SetOrientation(std::int16_t orientation) {
    announceCall("SetOrientation", queue_, std::to_string(orientation));
    switch (orientation) {
    case 1:
        orientation_ = QPageLayout::Portrait;
        break;
    case 2:
        orientation_ = QPageLayout::Landscape;
        break;
    // Any value other than 1 or 2 raises and leaves the orientation as it was.
    default:
        raise(ErrorNumber::InvalidProcedureCall);
    }
}

float CupsPrinter::GetPrintableWidth() {
    announceCall("GetPrintableWidth", queue_);
    // The paint rect leaves out the margins and follows the orientation, so in landscape the width
    // and height swap.
    return static_cast<float>(pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint);
}

float CupsPrinter::GetPrintableHeight() {
    announceCall("GetPrintableHeight", queue_);
    return static_cast<float>(pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint);
}

std::int16_t CupsPrinter::GetScaleUnit() {
    announceCall("GetScaleUnit", queue_);
    return kTwips;
}

float CupsPrinter::ConvertHorizontal(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    announceCall("ConvertHorizontal", queue_, conversionCallText(length, fromUnit, toUnit));
    return convert(length, fromUnit, toUnit, Qt::Horizontal);
}

float CupsPrinter::ConvertVertical(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    announceCall("ConvertVertical", queue_, conversionCallText(length, fromUnit, toUnit));
    return convert(length, fromUnit, toUnit, Qt::Vertical);
}

void CupsPrinter::DrawPicture(const Picture& picture, float x, float y, double width,
                              double height) {
    announceCall("DrawPicture", queue_, drawingCallText(picture, x, y, width, height));
    // Both checks come before the page is opened, so a rejected picture starts no document.
    if (picture.isNone())
        raise(ErrorNumber::ObjectNotSet);
    if (!picture.data() || picture.data()->image().isNull())
        raise(ErrorNumber::InvalidPicture);
    if (!document_)
        document_ = std::make_unique<PageDocument>(pageLayout());
    // Twips become points here: x = 1440 lands 72 pt, one inch, in from the paint rect's left
    // edge.
    document_->drawImage(picture.data()->image(),
                         QRectF(x / kTwipsPerPoint, y / kTwipsPerPoint, width / kTwipsPerPoint,
                                height / kTwipsPerPoint));
}

void CupsPrinter::EndDocument() {
    announceCall("EndDocument", queue_);
    if (!document_)
        return;
    // The page is gone whether or not CUPS takes it; the next drawing starts anew.
    const std::unique_ptr<PageDocument> document = std::move(document_);
    submitPdfJob(queue_, document->finish(), kJobTitle);
}

const QueueFacts& CupsPrinter::facts() {
    // facts_ is set only when the query returns, so a failed read is tried again on the next call.
    if (!facts_)
        facts_ = queryQueue(PrintServer(cannotRead(queue_)), queue_);
    return *facts_;
}

float CupsPrinter::convert(float length, std::int32_t fromUnit, std::int32_t toUnit,
                           Qt::Orientation direction) {
    // Only device pixels need the server's word.
    if (fromUnit != kPixels && toUnit != kPixels)
        return convertLength(length, fromUnit, toUnit, 0);
    // Device pixels follow the page as turned: across a landscape page runs the
    // device's vertical resolution.
    const bool alongDeviceX = (direction == Qt::Horizontal) != isLandscape();
    const QueueFacts& device = facts();
    return convertLength(length, fromUnit, toUnit,
                         alongDeviceX ? device.xDotsPerInch : device.yDotsPerInch);
}

QPageLayout CupsPrinter::pageLayout() {
    return pageLayoutOf(facts(), orientation_);
}

} // namespace platform::cups
