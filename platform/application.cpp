/*
 * Runs a designed window as a Qt program: it installs font substitutions, then starts the window
 * with a message box reporter for run-time errors.
 */
#include "platform/application.h"

#include "platform/qt/message_box_reporter.h"
#include "platform/qt/window_fonts.h"

#include <QApplication>

namespace platform {

int runApplication(int argc, char** argv, const FormDesign& design,
                   const HandlersFactory& makeHandlers) {
    QApplication application(argc, argv);
    installFontSubstitutions();

    MessageBoxReporter reporter;
    // The callback calls QApplication::exit(1), which makes exec return 1 as the exit code.
    RunningWindow window(design, makeHandlers, reporter, [] { QApplication::exit(1); });
    // If start fails, the window is never shown.
    if (!window.start())
        return 1;
    window.form()->show();
    return QApplication::exec();
}

} // namespace platform
