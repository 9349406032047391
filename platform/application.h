#pragma once

#include "platform/form_design.h"
#include "platform/running_window.h"

namespace platform {

// Builds the window from its design, raises its load event, shows it and
// delivers its clicks until it closes. Returns the program's exit code:
// non-zero after a run-time error.
int runApplication(int argc, char** argv, const FormDesign& design,
                   const HandlersFactory& makeHandlers);

} // namespace platform
