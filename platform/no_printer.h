#pragma once

#include "platform/printer_services.h"

namespace platform {

// The current printer when no printer is installed: it has an empty device name,
// and every other operation raises a printer error saying so.
class NoPrinter final : public Printer {
public:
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
};

} // namespace platform
