#pragma once

#include "platform/window_services.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>

class QPainter;

namespace platform {

// A label: its text left-aligned from the top-left corner, broken into lines at
// blanks, at a fixed line pitch so that two lines fit a 25-pixel box. It paints
// no background, so overlapping labels never hide each other's text.
class QtTextLabel : public QWidget, public Label {
    Q_OBJECT
public:
    QtTextLabel(std::string name, const QString& text, QWidget* parent);

    void SetText(const std::string& text) override;

    QString text() const { return text_; }
    void setTextColour(const QColor& colour);
    // The text as it is drawn, one string per line.
    QStringList lines() const;
    // Where the first line stands, from the top of the box: low enough for
    // every Czech capital's mark to show whole.
    qreal firstBaseline() const;
    int linePitch() const;
    // Draws the text as the label shows it, with the box's top-left corner at
    // the painter's origin. Nothing is clipped: the widget's box does that.
    void drawText(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string name_;
    QString text_;
    QColor colour_;
};

} // namespace platform
