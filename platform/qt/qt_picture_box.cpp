/*
 * Widget that shows a Picture unscaled from its top-left corner and acts as either a picture box
 * or an image control. As a picture box it takes focus and emits clicked after a left-button press
 * and release inside it. As an image control it takes no focus and lets mouse events pass through.
 * The setters announce their calls and then store the value; selection-mark and focus changes emit
 * marksChanged so the form redraws the marks around the box.
 */
#include "platform/qt/qt_picture_box.h"

#include "platform/call_observer.h"
#include "platform/qt/picture_data.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace platform {

QtPictureBox::QtPictureBox(std::string name, Role role, QWidget* parent)
    : QWidget(parent), name_(std::move(name)) {
    setObjectName(QString::fromStdString(name_));
    if (role == Role::PictureBox) {
        setFocusPolicy(Qt::StrongFocus);
    } else {
        setFocusPolicy(Qt::NoFocus);
        // Mouse events pass through to whatever lies beneath, so an image control never sees a
        // press or a click.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

Picture QtPictureBox::GetPicture() const {
    announceCall("GetPicture", name_);
    return picture_;
}

void QtPictureBox::SetPicture(const Picture& picture) {
    announceCall("SetPicture", name_, picture.name());
    show(picture);
}

// Takes the source's held picture directly; copies share its pixels.
void QtPictureBox::SetPicture(const PictureBox& source) {
    announceCall("SetPicture", name_, source.heldPicture().name());
    show(source.heldPicture());
}

void QtPictureBox::show(const Picture& picture) {
    picture_ = picture;
    // update only schedules a repaint; the new picture appears on the next paintEvent.
    update();
}

void QtPictureBox::SetThumbnailStyle(int value) {
    announceCall("SetThumbnailStyle", name_, std::to_string(value));
    thumbnailStyle_ = value;
    // The thumbnail style tells that the picture can be clicked.
    if (value == 1)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void QtPictureBox::SetSelectionMark(int value) {
    announceCall("SetSelectionMark", name_, std::to_string(value));
    selectionMark_ = value;
    emit marksChanged();
}

void QtPictureBox::paintEvent(QPaintEvent*) {
    // A picture without data, or whose bytes do not decode, draws nothing and leaves the box's
    // background showing.
    if (!picture_.data())
        return;
    const QImage& image = picture_.data()->image();
    if (image.isNull())
        return;
    QPainter painter(this);
    // The image is drawn at its own pixel size; any part beyond the widget is clipped by the
    // widget's bounds.
    painter.drawImage(QPoint(0, 0), image);
}

void QtPictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void QtPictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press followed by a left release inside the box; releasing after
    // dragging out of the box emits nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

void QtPictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Focus changes also change the frame the form draws around the box, so the form is told to
    // repaint.
    emit marksChanged();
}

void QtPictureBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit marksChanged();
}

} // namespace platform
