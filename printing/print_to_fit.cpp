#include "gallery/form1.h"
#include "platform/scale_units.h"
#include "printing/checked_arithmetic.h"

#include <cstdint>
#include <string>

namespace gallery {
namespace {

constexpr std::int16_t kPortrait = 1;
constexpr std::int16_t kLandscape = 2;

} // namespace

void Form1::PrintPictureToFitPage(const platform::Picture& Pic) {
    using platform::kHimetric;
    using printing::checkedDivide;
    using printing::checkedMultiply;
    using printing::checkedSingle;

    // 1. The first printer named by the list's current entry becomes current;
    //    without one the current printer stays.
    platform::DropDownList& list = window_.dropDownList("Combo1");
    {
        const auto walk = printers_.EnumeratePrinters();
        while (const platform::PrinterRef printer = walk->Next()) {
            const std::string entry = list.EntryText(list.GetCurrentIndex());
            if (entry == printer->GetDeviceName()) {
                printers_.SetCurrentPrinter(printer);
                break;
            }
        }
    }
    // From here on every printer operation goes to the current printer,
    // fetched afresh each time.
    const auto printer = [this] { return printers_.GetCurrentPrinter(); };

    // 2. Orientation by the picture's shape; a square prints portrait.
    const std::int32_t pictureHeight = Pic.Height();
    const std::int32_t pictureWidth = Pic.Width();
    printer()->SetOrientation(pictureHeight >= pictureWidth ? kPortrait : kLandscape);

    // 3. The picture's aspect.
    const double width = Pic.Width();
    const double height = Pic.Height();
    const double pictureRatio = checkedDivide(width, height);

    // 4. The printable area of the turned page, in HIMETRIC.
    const float printableWidth = printer()->GetPrintableWidth();
    std::int16_t unit = printer()->GetScaleUnit();
    const double printableWidthHimetric =
        printer()->ConvertHorizontal(printableWidth, unit, kHimetric);
    const float printableHeight = printer()->GetPrintableHeight();
    unit = printer()->GetScaleUnit();
    const double printableHeightHimetric =
        printer()->ConvertVertical(printableHeight, unit, kHimetric);
    const double pageRatio = checkedDivide(printableWidthHimetric, printableHeightHimetric);

    // 5. The largest size of the picture's aspect that fits, in scale units.
    //    The unit is read after the length to convert is known.
    double printWidth = 0.0;
    double printHeight = 0.0;
    if (pictureRatio >= pageRatio) {
        // Fitted to the width.
        unit = printer()->GetScaleUnit();
        printWidth = printer()->ConvertHorizontal(static_cast<float>(printableWidthHimetric),
                                                  kHimetric, unit);
        const float heightHimetric =
            checkedSingle(checkedDivide(printableWidthHimetric, pictureRatio));
        unit = printer()->GetScaleUnit();
        printHeight = printer()->ConvertVertical(heightHimetric, kHimetric, unit);
    } else {
        // Fitted to the height.
        unit = printer()->GetScaleUnit();
        printHeight = printer()->ConvertVertical(static_cast<float>(printableHeightHimetric),
                                                 kHimetric, unit);
        const float widthHimetric =
            checkedSingle(checkedMultiply(printableHeightHimetric, pictureRatio));
        unit = printer()->GetScaleUnit();
        printWidth = printer()->ConvertHorizontal(widthHimetric, kHimetric, unit);
    }

    // 6. At the left edge, centred vertically: the printable height read in
    //    step 4 and the print height are both in scale units.
    const float left = 0.0f;
    const float top = checkedSingle(checkedDivide(printableHeight - printHeight, 2.0));

    // 7. One drawing, 8. one job.
    printer()->DrawPicture(Pic, left, top, printWidth, printHeight);
    printer()->EndDocument();
}

} // namespace gallery
