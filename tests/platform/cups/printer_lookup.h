#pragma once

#include "platform/printer_services.h"
#include "platform/runtime_error.h"

#include <optional>
#include <stdexcept>
#include <string>

// The printer of that device name, found by a walk of its own; throws when
// there is none.
inline platform::PrinterRef printerNamed(platform::PrinterServices& services,
                                         const std::string& name) {
    const auto walk = services.EnumeratePrinters();
    while (const platform::PrinterRef printer = walk->Next()) {
        if (printer->GetDeviceName() == name)
            return printer;
    }
    throw std::runtime_error("no printer " + name);
}

// The run-time error that `operation` raises, or none.
template <typename Operation> std::optional<platform::RuntimeError> errorOf(Operation operation) {
    try {
        operation();
    } catch (const platform::RuntimeError& error) {
        return error;
    }
    return std::nullopt;
}
