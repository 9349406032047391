#include "platform/qt/qt_text_label.h"

#include "platform/call_observer.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

QtTextLabel::QtTextLabel(std::string name, const QString& text, QWidget* parent)
    : QWidget(parent), name_(std::move(name)), text_(text) {
    setObjectName(QString::fromStdString(name_));
    setFocusPolicy(Qt::NoFocus);
}

void QtTextLabel::SetText(const std::string& text) {
    announceCall("SetText", name_, text);
    text_ = QString::fromStdString(text);
    update();
}

void QtTextLabel::setTextColour(const QColor& colour) {
    colour_ = colour;
    update();
}

qreal QtTextLabel::firstBaseline() const {
    const QFontMetricsF metrics(font());
    // The marks over capitals (the caron of Č, the ring of Ů) reach above the
    // font's ascent; a baseline at the ascent would cut them off at the top.
    const qreal marks = -metrics.tightBoundingRect(QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ")).top();
    return std::ceil(std::max(metrics.ascent(), marks));
}

int QtTextLabel::linePitch() const {
    return static_cast<int>(std::floor(QFontMetricsF(font()).height()));
}

// Greedy filling: a line takes words while it fits the box; a word wider than
// the box stands on a line of its own.
QStringList QtTextLabel::lines() const {
    const QFontMetricsF metrics(font());
    QStringList result;
    QString line;
    for (const QString& word : text_.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width()) {
            result.append(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        result.append(line);
    return result;
}

void QtTextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawText(painter);
}

void QtTextLabel::drawText(QPainter& painter) const {
    painter.setFont(font());
    painter.setPen(colour_.isValid() ? colour_ : palette().color(QPalette::Text));
    const int pitch = linePitch();
    qreal baseline = firstBaseline();
    for (const QString& line : lines()) {
        painter.drawText(QPointF(0, baseline), line);
        baseline += pitch;
    }
}

} // namespace platform
