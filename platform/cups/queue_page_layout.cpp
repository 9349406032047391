#include "platform/cups/queue_page_layout.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

namespace platform::cups {
namespace {

double pointsOf(int hundredthsOfMm) {
    return hundredthsOfMm * 72.0 / 2540.0;
}

} // namespace

QPageLayout pageLayoutOf(const QueueFacts& facts, QPageLayout::Orientation orientation) {
    // IPP rounds sizes to 0.01 mm; matching them to a named size keeps A4 at 595 x 842 points.
    const QPageSize size(QSizeF(facts.mediaWidth / 100.0, facts.mediaLength / 100.0),
                         QPageSize::Millimeter);
    const double left = pointsOf(facts.leftMargin);
    const double top = pointsOf(facts.topMargin);
    const double right = pointsOf(facts.rightMargin);
    const double bottom = pointsOf(facts.bottomMargin);
    // A landscape page goes on the sheet turned a quarter clockwise (PageDocument):
    // its left edge lies along the sheet's top, its top along the sheet's right.
    const QMarginsF margins = orientation == QPageLayout::Portrait
                                  ? QMarginsF(left, top, right, bottom)
                                  : QMarginsF(top, right, bottom, left);
    return QPageLayout(size, orientation, margins, QPageLayout::Point);
}

} // namespace platform::cups
