#pragma once

#include "platform/picture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// One installed printer. Page operations act on the document in progress;
// the first drawing begins it and EndDocument makes it one job.
class Printer {
public:
    virtual ~Printer() = default;
    virtual std::string GetDeviceName() const = 0;
    // 1 portrait, 2 landscape; the printable size read afterwards is the turned page's.
    virtual void SetOrientation(std::int16_t orientation) = 0;
    // In the printer's scale unit.
    virtual float GetPrintableWidth() = 0;
    virtual float GetPrintableHeight() = 0;
    virtual std::int16_t GetScaleUnit() = 0;
    virtual float ConvertHorizontal(float length, std::int32_t fromUnit, std::int32_t toUnit) = 0;
    virtual float ConvertVertical(float length, std::int32_t fromUnit, std::int32_t toUnit) = 0;
    // x, y, width and height in scale units from the printable area's top-left corner.
    virtual void DrawPicture(const Picture& picture, float x, float y, double width,
                             double height) = 0;
    virtual void EndDocument() = 0;
};

using PrinterRef = std::shared_ptr<Printer>;

// A walk of the installed printers in the platform's order; it may be left early.
class PrinterWalk {
public:
    virtual ~PrinterWalk() = default;
    // The next printer, or null at the end.
    virtual PrinterRef Next() = 0;
};

class PrinterServices {
public:
    virtual ~PrinterServices() = default;
    virtual std::unique_ptr<PrinterWalk> EnumeratePrinters() = 0;
    virtual PrinterRef GetCurrentPrinter() = 0;
    virtual void SetCurrentPrinter(const PrinterRef& printer) = 0;
};

} // namespace platform
