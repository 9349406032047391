#include "platform/fake/fake_printer.h"

#include "platform/call_observer.h"
#include "platform/fake/number_text.h"
#include "platform/runtime_error.h"

#include <utility>

namespace platform::fake {
namespace {

std::string conversionText(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    return numberText(length) + " " + std::to_string(fromUnit) + " " + std::to_string(toUnit);
}

std::string drawText(const Picture& picture, float x, float y, double width, double height) {
    return picture.name() + " " + numberText(x) + " " + numberText(y) + " " + numberText(width) +
           " " + numberText(height);
}

[[noreturn]] void raiseNoPrinter() {
    raise(ErrorNumber::PrinterError, "no printer is installed");
}

} // namespace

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
    announceCall("ConvertHorizontal", deviceName_, conversionText(length, fromUnit, toUnit));
    return convertLength(length, fromUnit, toUnit, xPixelsPerInch_);
}

float FakePrinter::ConvertVertical(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    announceCall("ConvertVertical", deviceName_, conversionText(length, fromUnit, toUnit));
    return convertLength(length, fromUnit, toUnit, yPixelsPerInch_);
}

void FakePrinter::DrawPicture(const Picture& picture, float x, float y, double width,
                              double height) {
    announceCall("DrawPicture", deviceName_, drawText(picture, x, y, width, height));
    draws_.push_back({picture, x, y, width, height});
}

void FakePrinter::EndDocument() {
    announceCall("EndDocument", deviceName_);
    jobs_.push_back({orientation_, {draws_.begin() + firstUnsentDraw_, draws_.end()}});
    firstUnsentDraw_ = draws_.size();
}

std::string FakeNoPrinter::GetDeviceName() const {
    announceCall("GetDeviceName", "");
    return {};
}

void FakeNoPrinter::SetOrientation(std::int16_t orientation) {
    announceCall("SetOrientation", "", std::to_string(orientation));
    raiseNoPrinter();
}

float FakeNoPrinter::GetPrintableWidth() {
    announceCall("GetPrintableWidth", "");
    raiseNoPrinter();
}

float FakeNoPrinter::GetPrintableHeight() {
    announceCall("GetPrintableHeight", "");
    raiseNoPrinter();
}

std::int16_t FakeNoPrinter::GetScaleUnit() {
    announceCall("GetScaleUnit", "");
    raiseNoPrinter();
}

float FakeNoPrinter::ConvertHorizontal(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    announceCall("ConvertHorizontal", "", conversionText(length, fromUnit, toUnit));
    raiseNoPrinter();
}

float FakeNoPrinter::ConvertVertical(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    announceCall("ConvertVertical", "", conversionText(length, fromUnit, toUnit));
    raiseNoPrinter();
}

void FakeNoPrinter::DrawPicture(const Picture& picture, float x, float y, double width,
                                double height) {
    announceCall("DrawPicture", "", drawText(picture, x, y, width, height));
    raiseNoPrinter();
}

void FakeNoPrinter::EndDocument() {
    announceCall("EndDocument", "");
    raiseNoPrinter();
}

} // namespace platform::fake
