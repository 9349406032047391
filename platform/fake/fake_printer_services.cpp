/*
 * Fakes the printer services over a list of shared fake printers. EnumeratePrinters hands a walk
 * its own copy of the list, so printers added later do not appear in it. The walk steps through
 * that copy once. The current printer is the one chosen last through SetCurrentPrinter or
 * makeCurrent, else the first installed, and with none installed GetCurrentPrinter returns the
 * shared NoPrinter.
 */
#include "platform/fake/fake_printer_services.h"

#include "platform/call_observer.h"
#include "platform/runtime_error.h"

#include <utility>

namespace platform::fake {
namespace {

class FakeWalk : public PrinterWalk {
public:
    explicit FakeWalk(std::vector<std::shared_ptr<FakePrinter>> printers)
        : printers_(std::move(printers)) {}

    PrinterRef Next() override {
        // After the last printer every call announces an empty target and returns null.
        if (next_ == printers_.size()) {
            announceCall("Next", "");
            return nullptr;
        }
        announceCall("Next", printers_[next_]->deviceName());
        return printers_[next_++];
    }

private:
    std::vector<std::shared_ptr<FakePrinter>> printers_;
    std::size_t next_ = 0;
};

} // namespace

FakePrinter& FakePrinterServices::addPrinter(std::string deviceName, float portraitWidth,
                                             float portraitHeight) {
    printers_.push_back(
        std::make_shared<FakePrinter>(std::move(deviceName), portraitWidth, portraitHeight));
    // The reference stays valid as more printers are added, since each printer has its own shared
    // allocation.
    return *printers_.back();
}

const FakePrinter* FakePrinterServices::current() const {
    return currentFake().get();
}

std::shared_ptr<FakePrinter> FakePrinterServices::currentFake() const {
    if (chosen_)
        return chosen_;
    return printers_.empty() ? nullptr : printers_.front();
}

std::unique_ptr<PrinterWalk> FakePrinterServices::EnumeratePrinters() {
    announceCall("EnumeratePrinters", "");
    return std::make_unique<FakeWalk>(printers_);
}

PrinterRef FakePrinterServices::GetCurrentPrinter() {
    const std::shared_ptr<FakePrinter> printer = currentFake();
    announceCall("GetCurrentPrinter", printer ? printer->deviceName() : "");
    if (!printer)
        return noPrinter_;
    return printer;
}

void FakePrinterServices::SetCurrentPrinter(const PrinterRef& printer) {
    // Only a FakePrinter can become current; a NoPrinter or null fails the cast, is announced with
    // an empty name and raises.
    auto fake = std::dynamic_pointer_cast<FakePrinter>(printer);
    announceCall("SetCurrentPrinter", fake ? fake->deviceName() : "");
    if (!fake)
        raise(ErrorNumber::InvalidProcedureCall);
    chosen_ = std::move(fake);
}

} // namespace platform::fake
