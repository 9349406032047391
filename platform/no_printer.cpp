#include "platform/no_printer.h"

#include "platform/call_observer.h"
#include "platform/call_text.h"
#include "platform/runtime_error.h"

namespace platform {
namespace {

[[noreturn]] void noPrinterInstalled() {
    raise(ErrorNumber::PrinterError, "No printer is installed");
}

} // namespace

std::string NoPrinter::GetDeviceName() const {
    announceCall("GetDeviceName", "");
    return {};
}

void NoPrinter::SetOrientation(std::int16_t orientation) {
    announceCall("SetOrientation", "", std::to_string(orientation));
    noPrinterInstalled();
}

float NoPrinter::GetPrintableWidth() {
    announceCall("GetPrintableWidth", "");
    noPrinterInstalled();
}

float NoPrinter::GetPrintableHeight() {
    announceCall("GetPrintableHeight", "");
    noPrinterInstalled();
}

std::int16_t NoPrinter::GetScaleUnit() {
    announceCall("GetScaleUnit", "");
    noPrinterInstalled();
}

float NoPrinter::ConvertHorizontal(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    announceCall("ConvertHorizontal", "", conversionCallText(length, fromUnit, toUnit));
    noPrinterInstalled();
}

float NoPrinter::ConvertVertical(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    announceCall("ConvertVertical", "", conversionCallText(length, fromUnit, toUnit));
    noPrinterInstalled();
}

void NoPrinter::DrawPicture(const Picture& picture, float x, float y, double width, double height) {
    announceCall("DrawPicture", "", drawingCallText(picture, x, y, width, height));
    noPrinterInstalled();
}

void NoPrinter::EndDocument() {
    announceCall("EndDocument", "");
    noPrinterInstalled();
}

} // namespace platform
