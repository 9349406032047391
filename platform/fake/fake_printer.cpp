/*
 * Implements the fake printer. Every interface method announces itself with the device name, then
 * answers from the configured sizes, unit and resolution, or records the request. The printable
 * size follows orientation_, where 2 picks the landscape pair. Conversions go through
 * convertLength with the horizontal or vertical resolution. DrawPicture appends to draws_, and
 * EndDocument closes a job from the drawings made since the previous end, so the jobs split draws_
 * in order.
 */
#include "platform/fake/fake_printer.h"

#include "platform/call_observer.h"
#include "platform/call_text.h"
#include "platform/runtime_error.h"

#include <utility>

namespace platform::fake {

FakePrinter::FakePrinter(std::string deviceName, float portraitWidth, float portraitHeight)
    : deviceName_(std::move(deviceName)), portraitWidth_(portraitWidth),
      portraitHeight_(portraitHeight), landscapeWidth_(portraitHeight),
      landscapeHeight_(portraitWidth) {}

void FakePrinter::setLandscapeSize(float width, float height) {
    landscapeWidth_ = width;
    landscapeHeight_ = height;
}

void FakePrinter::setDeviceResolution(double xPixelsPerInch, double yPixelsPerInch) {
    xPixelsPerInch_ = xPixelsPerInch;
    yPixelsPerInch_ = yPixelsPerInch;
}

std::string FakePrinter::GetDeviceName() const {
    announceCall("GetDeviceName", deviceName_);
    return deviceName_;
}

void FakePrinter::SetOrientation(std::int16_t orientation) {
    announceCall("SetOrientation", deviceName_, std::to_string(orientation));
    // Only 1 and 2 are accepted; the call is announced before the check, so a rejected value is
    // still announced.
    if (orientation != 1 && orientation != 2)
        raise(ErrorNumber::InvalidPropertyValue);
    orientation_ = orientation;
}

float FakePrinter::GetPrintableWidth() {
    announceCall("GetPrintableWidth", deviceName_);
    return isLandscape() ? landscapeWidth_ : portraitWidth_;
}

float FakePrinter::GetPrintableHeight() {
    announceCall("GetPrintableHeight", deviceName_);
    return isLandscape() ? landscapeHeight_ : portraitHeight_;
}

std::int16_t FakePrinter::GetScaleUnit() {
    announceCall("GetScaleUnit", deviceName_);
    return scaleUnit_;
}

float FakePrinter::ConvertHorizontal(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    announceCall("ConvertHorizontal", deviceName_, conversionCallText(length, fromUnit, toUnit));
    // Horizontal lengths use the x resolution and vertical ones the y resolution, both 600 unless
    // setDeviceResolution changes them.
    return convertLength(length, fromUnit, toUnit, xPixelsPerInch_);
}

float FakePrinter::ConvertVertical(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    announceCall("ConvertVertical", deviceName_, conversionCallText(length, fromUnit, toUnit));
    return convertLength(length, fromUnit, toUnit, yPixelsPerInch_);
}

void FakePrinter::DrawPicture(const Picture& picture, float x, float y, double width,
                              double height) {
    announceCall("DrawPicture", deviceName_, drawingCallText(picture, x, y, width, height));
    draws_.push_back({picture, x, y, width, height});
}

void FakePrinter::EndDocument() {
    announceCall("EndDocument", deviceName_);
    // The job takes the orientation current at the end and copies the draws from firstUnsentDraw_
    // on; after 3 draws, an end and 2 more draws, the second job holds draws 3 and 4.
    jobs_.push_back({orientation_, {draws_.begin() + firstUnsentDraw_, draws_.end()}});
    // With the mark at the end, an EndDocument with no new drawings sends an empty job.
    firstUnsentDraw_ = draws_.size();
}

} // namespace platform::fake
