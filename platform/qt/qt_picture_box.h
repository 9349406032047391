#pragma once

#include "platform/window_services.h"

#include <QWidget>

#include <string>

namespace platform {

// A picture box: shows its picture at the picture's own size from its top-left
// corner and raises a click. As the image control it takes no focus and no click.
class QtPictureBox : public QWidget, public PictureBox {
    Q_OBJECT
public:
    enum class Role { PictureBox, ImageControl };

    QtPictureBox(std::string name, Role role, QWidget* parent);

    Picture GetPicture() const override;
    void SetPicture(const Picture& picture) override;
    void SetPicture(const PictureBox& source) override;
    void SetThumbnailStyle(int value) override;
    void SetSelectionMark(int value) override;
    const Picture& heldPicture() const override { return picture_; }

    // The picture the box holds by design, given before the program runs.
    void holdDesignPicture(const Picture& picture) { show(picture); }

    int thumbnailStyle() const { return thumbnailStyle_; }
    int selectionMark() const { return selectionMark_; }

signals:
    void clicked();
    // The selection mark or the focus changed: the marks drawn around the box change.
    void marksChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void show(const Picture& picture);

    std::string name_;
    Picture picture_;
    int thumbnailStyle_ = 0;
    int selectionMark_ = 0;
    bool pressed_ = false;
};

} // namespace platform
