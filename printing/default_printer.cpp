#include "gallery/form1.h"
#include "printing/default_device_name.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace gallery {
namespace {

// The size of the buffer the profile is read into, NUL included.
constexpr std::uint32_t kProfileBufferSize = 254;

} // namespace

platform::PrinterRef Form1::GetDefaultPrinter() {
    // A fresh buffer on every call: nothing of an earlier read can remain.
    std::array<char, kProfileBufferSize> buffer{};
    // What it returns is not used; the value ends at its NUL.
    profile_.GetProfileStringA("windows", "device", ",,,", buffer.data(), kProfileBufferSize);

    const std::optional<std::string_view> deviceName =
        printing::defaultDeviceName({buffer.data(), buffer.size()});
    if (!deviceName)
        return nullptr;

    // The first printer of exactly that name, compared byte for byte.
    const auto walk = printers_.EnumeratePrinters();
    while (platform::PrinterRef printer = walk->Next()) {
        if (printer->GetDeviceName() == *deviceName)
            return printer;
    }
    return nullptr;
}

} // namespace gallery
