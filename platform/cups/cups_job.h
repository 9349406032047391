#pragma once

#include <QByteArray>

#include <string>

namespace platform::cups {

// Sends `pdf` to `queue` as one job. Raises a printer error unless CUPS takes
// it for printing: a stopped queue would only hold it, so it counts as a failure.
void submitPdfJob(const std::string& queue, const QByteArray& pdf, const std::string& title);

} // namespace platform::cups
