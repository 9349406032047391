#pragma once

#include "platform/picture.h"
#include "platform/printer_services.h"
#include "platform/scale_units.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::fake {

struct DrawCall {
    Picture picture;
    float x;
    float y;
    double width;
    double height;
};

// What one EndDocument sent: the drawings since the previous end.
struct Job {
    std::int16_t orientation;
    std::vector<DrawCall> draws;
};

// A printer that keeps what it is asked to do. Every operation announces itself
// with the device name as its target before it acts.
class FakePrinter : public Printer {
public:
    // The printable size is the portrait page's, in the printer's scale unit
    // (twips unless set); the landscape page has it turned unless set.
    FakePrinter(std::string deviceName, float portraitWidth, float portraitHeight);

    void setLandscapeSize(float width, float height);
    void setScaleUnit(std::int16_t unit) { scaleUnit_ = unit; }
    // Used by the device's own pixels (unit 3).
    void setDeviceResolution(double xPixelsPerInch, double yPixelsPerInch);

    const std::string& deviceName() const { return deviceName_; }
    std::int16_t orientation() const { return orientation_; }
    // Every DrawPicture, whether its document was ended or not.
    const std::vector<DrawCall>& draws() const { return draws_; }
    const std::vector<Job>& jobs() const { return jobs_; }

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
    bool isLandscape() const { return orientation_ == 2; }

    std::string deviceName_;
    float portraitWidth_;
    float portraitHeight_;
    float landscapeWidth_;
    float landscapeHeight_;
    std::int16_t scaleUnit_ = kTwips;
    double xPixelsPerInch_ = 600.0;
    double yPixelsPerInch_ = 600.0;
    std::int16_t orientation_ = 1;
    std::vector<DrawCall> draws_;
    std::size_t firstUnsentDraw_ = 0;
    std::vector<Job> jobs_;
};

} // namespace platform::fake
