#include "gallery/form1.h"
#include "printing/checked_arithmetic.h"

#include <cstdint>
#include <string>

namespace gallery {

void Form1::FillPrinterList() {
    const platform::PrinterRef defaultPrinter = GetDefaultPrinter();
    platform::DropDownList& list = window_.dropDownList("Combo1");

    // Every printer is listed in the platform's order; the walk goes on past a
    // match, so the last entry naming the default printer ends up current.
    const auto walk = printers_.EnumeratePrinters();
    while (const platform::PrinterRef printer = walk->Next()) {
        list.AddEntry(printer->GetDeviceName());
        if (!defaultPrinter)
            continue;

        const std::string name = printer->GetDeviceName();
        const std::string defaultName = defaultPrinter->GetDeviceName();
        if (name == defaultName) {
            // The entry just added is the last one.
            const std::int16_t count = list.EntryCount();
            list.SetCurrentIndex(printing::checkedInt16(count - 1));
        }
    }
}

} // namespace gallery
