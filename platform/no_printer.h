#pragma once

#include "platform/printer_services.h"

#include <string>

namespace platform {

// The current printer when there is none to print on: it has an empty device
// name, and every other operation raises a printer error that says why.
class NoPrinter final : public Printer {
public:
    explicit NoPrinter(std::string reason = "No printer is installed");

    std::string GetDeviceName() const override;
    void SetOrientation(std::int16_t orientation) override;
    float GetPrintableWidth() override;
    float GetPrintableHeight() override;
    std::int16_t GetScaleUnit() override;
    float ConvertHorizontal(float length, std::int32_t fromUnit, std::int32_t toUnit) override;
    float ConvertVertical(float length, std::int32_t fromUnit, std::int32_t toUnit) override;
    void DrawPicture(const Picture& picture, float x, float y, double width,
                     double height) override;
    void EndDocument() override;

private:
    [[noreturn]] void fail() const;

    std::string reason_;
};

} // namespace platform
