/*
 * Reports a run-time error twice: as a line on stderr and as a modal critical message box over the
 * active window.
 */
#include "platform/qt/message_box_reporter.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace platform {

void MessageBoxReporter::report(const RuntimeError& error) {
    std::fprintf(stderr, "Run-time error '%d': %s\n", static_cast<int>(error.number()),
                 error.description().c_str());
    // Flushed before the box opens, so the line is out while exec blocks waiting for the user.
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Talvo Demo"),
                    QString::fromStdString(error.reportText()), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace platform
