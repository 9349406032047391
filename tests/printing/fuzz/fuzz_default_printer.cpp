// Any default-printer entry gives a result through the whole lookup: the
// profile read, the name taken from it and the walk of the printers. The
// printers' names include the cut, comma-led and blank-padded forms an entry
// can take.
#include "gallery/form1.h"
#include "gallery/window_design.h"
#include "platform/fake/fake_printer_services.h"
#include "platform/fake/fake_profile.h"
#include "platform/fake/fake_window.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void require(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string value(reinterpret_cast<const char*>(data), size);

    platform::fake::FakeWindow window{gallery::form1Design()};
    platform::fake::FakePrinterServices printers;
    platform::fake::FakeProfile profile;
    // Names the entry may name: its own first bytes, so that matches happen.
    const std::string head = value.substr(0, value.find_first_of(std::string_view(",\0", 2)));
    for (const std::string& name : {head, head.substr(0, 253), std::string(), head + " "})
        printers.addPrinter(name);
    profile.setDevice(value);
    gallery::Form1 form{window, printers, profile};

    const platform::PrinterRef found = form.GetDefaultPrinter();

    // What the lookup must find: the first printer named by the entry's first
    // field, as the 253 bytes that reach the buffer hold it.
    const std::string stored = value.substr(0, 253);
    const std::string text = stored.substr(0, stored.find('\0'));
    if (text.empty()) {
        require(!found);
        return 0;
    }
    const std::string name = text.substr(0, text.find(','));
    for (std::size_t i = 0; i < printers.printerCount(); ++i) {
        if (printers.printer(i).deviceName() == name) {
            require(found.get() == &printers.printer(i));
            return 0;
        }
    }
    require(!found);
    return 0;
}
