/*
 * Serves CUPS queues through the generic printer services. A walk takes the queue names once and
 * makes a new CupsPrinter at each step, so two walks give separate objects for the same queue. The
 * current printer is resolved on the first GetCurrentPrinter and then kept, even when it is a
 * NoPrinter, until SetCurrentPrinter replaces it.
 */
#include "platform/cups/cups_printer_services.h"

#include "platform/call_observer.h"
#include "platform/cups/cups_destinations.h"
#include "platform/cups/cups_printer.h"
#include "platform/no_printer.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

using cups::CupsPrinter;

// Names are read once when the walk starts; printers are made as it reaches them.
class CupsPrinterWalk final : public PrinterWalk {
public:
    explicit CupsPrinterWalk(std::vector<std::string> names) : names_(std::move(names)) {}

    PrinterRef Next() override {
        // Past the end, every further call returns null again and is announced with an empty name.
        if (next_ == names_.size()) {
            announceCall("Next", "");
            return nullptr;
        }
        announceCall("Next", names_[next_]);
        return std::make_shared<CupsPrinter>(names_[next_++]);
    }

private:
    std::vector<std::string> names_;
    std::size_t next_ = 0;
};

class CupsPrinterServices final : public PrinterServices {
public:
    std::unique_ptr<PrinterWalk> EnumeratePrinters() override {
        announceCall("EnumeratePrinters", "");
        return std::make_unique<CupsPrinterWalk>(cups::queueNames());
    }

    PrinterRef GetCurrentPrinter() override {
        // The name is announced before the printer is resolved, so the very first call announces
        // an empty one.
        announceCall("GetCurrentPrinter", current_ ? nameOf(*current_) : "");
        if (!current_)
            current_ = initialPrinter();
        return current_;
    }

    void SetCurrentPrinter(const PrinterRef& printer) override {
        announceCall("SetCurrentPrinter", printer ? nameOf(*printer) : "");
        // Null is refused, and the current printer stays as it was.
        if (!printer)
            raise(ErrorNumber::ObjectNotSet);
        current_ = printer;
    }

private:
    static std::string nameOf(const Printer& printer) {
        // Printers that are not CUPS queues, such as a NoPrinter, announce an empty name.
        const auto* queue = dynamic_cast<const CupsPrinter*>(&printer);
        return queue ? queue->queueName() : std::string();
    }

    static PrinterRef initialPrinter() {
        const std::vector<std::string> names = cups::queueNames();
        if (names.empty())
            return std::make_shared<NoPrinter>();
        // A default from lpoptions need not name a queue the server still has;
        // printing then needs a printer chosen in the list.
        const std::string defaultName = cups::defaultQueueName();
        // Only a default found among the server's queues becomes the current printer.
        if (std::ranges::find(names, defaultName) == names.end())
            return std::make_shared<NoPrinter>(
                "No printer is chosen, and there is no default printer");
        return std::make_shared<CupsPrinter>(defaultName);
    }

    PrinterRef current_;
};

} // namespace

std::unique_ptr<PrinterServices> makeCupsPrinterServices() {
    return std::make_unique<CupsPrinterServices>();
}

} // namespace platform
