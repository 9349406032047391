#pragma once

#include "platform/cups/cups_queue.h"

#include <QPageLayout>

namespace platform::cups {

// The queue's default paper turned to `orientation`, its margins being what the
// printer cannot reach. Margins are in points, sized for the turned page: a
// landscape page is the sheet turned a quarter clockwise, as PageDocument puts
// it on the sheet.
QPageLayout pageLayoutOf(const QueueFacts& facts, QPageLayout::Orientation orientation);

} // namespace platform::cups
