#pragma once

#include "platform/event_dispatch.h"
#include "platform/form_design.h"
#include "platform/printer_services.h"
#include "platform/system_profile.h"
#include "platform/window_services.h"

#include <functional>
#include <memory>

namespace platform {

using HandlersFactory = std::function<std::unique_ptr<EventHandlers>(
    Window& window, PrinterServices& printers, SystemProfile& profile)>;

// Builds the window from its design, raises its load event, shows it and
// delivers its clicks until it closes. Returns the program's exit code:
// non-zero after a run-time error.
int runApplication(int argc, char** argv, const FormDesign& design,
                   const HandlersFactory& makeHandlers);

} // namespace platform
