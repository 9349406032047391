/*
 * Builds the program's window through the dispatcher, raises its load event, then sends each click
 * of the form to the handlers through the same dispatcher, calling onFailure when one fails.
 */
#include "platform/running_window.h"

#include "platform/cups/cups_printer_services.h"
#include "platform/cups/cups_profile.h"

#include <string>
#include <utility>

namespace platform {

RunningWindow::RunningWindow(const FormDesign& design, HandlersFactory makeHandlers,
                             ErrorReporter& reporter, std::function<void()> onFailure)
    : design_(design), makeHandlers_(std::move(makeHandlers)), dispatch_(reporter),
      onFailure_(std::move(onFailure)) {}

RunningWindow::~RunningWindow() = default;

bool RunningWindow::start() {
    const bool built = dispatch_.dispatch([this] {
        form_ = std::make_unique<QtForm>(design_);
        printers_ = makeCupsPrinterServices();
        profile_ = std::make_unique<CupsProfile>();
        handlers_ = makeHandlers_(*form_, *printers_, *profile_);
    });
    // By short-circuit order, the load event is raised only once everything was built.
    if (!built || !dispatch_.dispatch([this] { handlers_->raiseLoad(); }))
        return false;

    // With the form as context object, Qt ends this connection when the form is destroyed.
    QObject::connect(form_.get(), &QtForm::clicked, form_.get(), [this](const QString& control) {
        const std::string name = control.toStdString();
        if (!dispatch_.dispatch([&] { handlers_->raiseClick(name); }))
            onFailure_();
    });
    return true;
}

} // namespace platform
