#pragma once

#include "platform/event_dispatch.h"
#include "platform/form_design.h"
#include "platform/printer_services.h"
#include "platform/qt/qt_form.h"
#include "platform/system_profile.h"

#include <functional>
#include <memory>

namespace platform {

using HandlersFactory = std::function<std::unique_ptr<EventHandlers>(
    Window& window, PrinterServices& printers, SystemProfile& profile)>;

// The program's window at run time: built from its design over the CUPS
// printers and profile, its load event raised, and its clicks delivered to the
// handlers one at a time. A failure goes to the reporter; then `onFailure` runs
// and no further event reaches a handler.
class RunningWindow {
public:
    RunningWindow(const FormDesign& design, HandlersFactory makeHandlers, ErrorReporter& reporter,
                  std::function<void()> onFailure);
    ~RunningWindow();

    // Builds the window and raises its load event; false when either failed.
    bool start();
    // Null until start() built it.
    QtForm* form() const { return form_.get(); }

private:
    const FormDesign& design_;
    HandlersFactory makeHandlers_;
    EventDispatch dispatch_;
    std::function<void()> onFailure_;
    std::unique_ptr<PrinterServices> printers_;
    std::unique_ptr<SystemProfile> profile_;
    std::unique_ptr<QtForm> form_;
    std::unique_ptr<EventHandlers> handlers_;
};

} // namespace platform
