/*
 * Printer that stands in when none can be used. Only GetDeviceName succeeds, returning an empty
 * name. Every other operation announces its call with its arguments as text, then raises a printer
 * error carrying the reason given at construction. Because fail never returns, the value-returning
 * methods end in it without a return statement.
 */
#include "platform/no_printer.h"

#include "platform/call_observer.h"
#include "platform/call_text.h"
#include "platform/runtime_error.h"

#include <utility>

namespace platform {

// The reason becomes the description of every printer error this object raises.
NoPrinter::NoPrinter(std::string reason) : reason_(std::move(reason)) {}

void NoPrinter::fail() const {
    // Always raises, so a caller never gets past any failing operation.
    raise(ErrorNumber::PrinterError, reason_);
}

std::string NoPrinter::GetDeviceName() const {
    // This is the only operation that returns normally; an empty device name is how this printer
    // tells that there is none.
    announceCall("GetDeviceName", "");
    return {};
}

void NoPrinter::SetOrientation(std::int16_t orientation) {
    // The call is announced before failing, so the announcement still happens for a call that
    // never returns.
    announceCall("SetOrientation", "", std::to_string(orientation));
    fail();
}

float NoPrinter::GetPrintableWidth() {
    announceCall("GetPrintableWidth", "");
    fail();
}

float NoPrinter::GetPrintableHeight() {
    announceCall("GetPrintableHeight", "");
    fail();
}

std::int16_t NoPrinter::GetScaleUnit() {
    announceCall("GetScaleUnit", "");
    fail();
}

float NoPrinter::ConvertHorizontal(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    announceCall("ConvertHorizontal", "", conversionCallText(length, fromUnit, toUnit));
    fail();
}

float NoPrinter::ConvertVertical(float length, std::int32_t fromUnit, std::int32_t toUnit) {
    announceCall("ConvertVertical", "", conversionCallText(length, fromUnit, toUnit));
    fail();
}

void NoPrinter::DrawPicture(const Picture& picture, float x, float y, double width, double height) {
    announceCall("DrawPicture", "", drawingCallText(picture, x, y, width, height));
    fail();
}

void NoPrinter::EndDocument() {
    announceCall("EndDocument", "");
    fail();
}

} // namespace platform
