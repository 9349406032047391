#pragma once

#include "platform/cups/cups_queue.h"
#include "platform/printer_services.h"

#include <QPageLayout>

#include <memory>
#include <optional>
#include <string>

namespace platform::cups {

class PageDocument;

// A CUPS queue as a printer. Its scale unit is the twip; what it draws between
// two ends of document goes to the queue as one PDF job.
class CupsPrinter final : public Printer {
public:
    explicit CupsPrinter(std::string queue);
    ~CupsPrinter() override;

    // The queue name, read without announcing an operation.
    const std::string& queueName() const { return queue_; }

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
    // Fetched from the server the first time they are needed.
    const QueueFacts& facts();
    QPageLayout pageLayout();
    float convert(float length, std::int32_t fromUnit, std::int32_t toUnit,
                  Qt::Orientation direction);
    bool isLandscape() const { return orientation_ == QPageLayout::Landscape; }

    std::string queue_;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    std::optional<QueueFacts> facts_;
    std::unique_ptr<PageDocument> document_;
};

} // namespace platform::cups
