#pragma once

#include "platform/fake/fake_printer.h"
#include "platform/no_printer.h"
#include "platform/printer_services.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform::fake {

// A settable set of installed printers. The current printer is the one made
// current last, or the first installed; with none installed it is a
// NoPrinter. Operations announce themselves: EnumeratePrinters with no
// target, each step of a walk and the current-printer operations with the
// device name of the printer concerned ("" at the end of a walk).
class FakePrinterServices : public PrinterServices {
public:
    // Installs a printer after the others; the size is the portrait page's, in twips.
    FakePrinter& addPrinter(std::string deviceName, float portraitWidth = 11225.0f,
                            float portraitHeight = 16157.0f);
    FakePrinter& printer(std::size_t index) { return *printers_.at(index); }
    std::size_t printerCount() const { return printers_.size(); }

    // Makes printer `index` current without announcing it: the state in
    // which the program finds the platform.
    void makeCurrent(std::size_t index) { chosen_ = printers_.at(index); }
    // The current printer, or null while none is installed.
    const FakePrinter* current() const;

    std::unique_ptr<PrinterWalk> EnumeratePrinters() override;
    PrinterRef GetCurrentPrinter() override;
    void SetCurrentPrinter(const PrinterRef& printer) override;

private:
    std::shared_ptr<FakePrinter> currentFake() const;

    std::vector<std::shared_ptr<FakePrinter>> printers_;
    std::shared_ptr<FakePrinter> chosen_;
    std::shared_ptr<NoPrinter> noPrinter_ = std::make_shared<NoPrinter>();
};

} // namespace platform::fake
