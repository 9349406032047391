#pragma once

#include "platform/printer_services.h"

#include <memory>

namespace platform {

// The printers of the CUPS server that libcups reaches (CUPS_SERVER, client.conf).
// Before the first SetCurrentPrinter the current printer is the default
// destination as `lp` picks it; without one it is a printer whose page
// operations fail saying that no printer is chosen, or none installed.
std::unique_ptr<PrinterServices> makeCupsPrinterServices();

} // namespace platform
