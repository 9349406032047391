/*
 * Builds the window from a FormDesign. makeControl creates each control's widget by its kind and
 * places it, and the widgets are kept by name in controls_. Tab order is set afterwards, once
 * every control exists. Shown picture boxes are recorded in markedBoxes_: their clicks are passed
 * on as the form's clicked signal with the control's name, and their mark changes repaint the
 * form. paintEvent then draws a highlight ring for a nonzero selection mark and a dotted frame for
 * focus in the 2-pixel gap around each such box. Lookups by name cast to the concrete widget type
 * and raise an internal error when the name is missing or of another kind.
 */
#include "platform/qt/qt_form.h"

#include "platform/call_observer.h"
#include "platform/qt/qt_drop_down_list.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text_label.h"
#include "platform/qt/stored_pictures.h"
#include "platform/qt/window_fonts.h"
#include "platform/runtime_error.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace platform {
namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The marks are drawn in the gap around a picture box, never over its pixels.
constexpr int kMarkWidth = 2;

} // namespace

QtForm::QtForm(const FormDesign& design) {
    // The same name is used when announcing SetWindowFlag and in the error for a missing control.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQString(design.caption));
    setFont(defaultWindowFont());
    // The window and its labels take the document background (white in the
    // default scheme) and the document text colour.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Text));
    setPalette(colours);
    // Without auto-fill the Window colour set above would not be painted behind the controls.
    setAutoFillBackground(true);

    // emplace keeps the first control of a name; a later one with the same name is still built as
    // a child but cannot be found by name.
    for (const ControlDesign& control : design.controls)
        controls_.emplace(std::string(control.name), makeControl(control, design));
    // Must follow the loop, since the tab order looks the widgets up in controls_.
    setTabOrder(design);
    resize(design.clientWidth, design.clientHeight);
}

QWidget* QtForm::makeControl(const ControlDesign& design, const FormDesign& form) {
    QWidget* widget = nullptr;
    switch (design.kind) {
    case ControlKind::PictureBox:
    case ControlKind::ImageControl: {
        const auto role = design.kind == ControlKind::PictureBox ? QtPictureBox::Role::PictureBox
                                                                 : QtPictureBox::Role::ImageControl;
        auto* box = new QtPictureBox(std::string(design.name), role, this);
        // Empty content means the box starts with no picture.
        if (!design.content.empty())
            box->holdDesignPicture(loadStoredPicture(design.content));
        // Only shown picture boxes forward clicks and get marks drawn; image controls and hidden
        // boxes get neither.
        if (role == QtPictureBox::Role::PictureBox && design.visibility == Visibility::Shown) {
            const QString name = box->objectName();
            // The name is captured by value, so the lambda does not need the box to look it up.
            connect(box, &QtPictureBox::clicked, this, [this, name] { emit clicked(name); });
            // The marks lie outside the box, so the form itself has to repaint.
            connect(box, &QtPictureBox::marksChanged, this, [this] { update(); });
            markedBoxes_.push_back(box);
        }
        widget = box;
        break;
    }
    case ControlKind::Label: {
        auto* label = new QtTextLabel(std::string(design.name), toQString(design.content), this);
        // Only blue sets a colour; otherwise the label draws with the palette's text colour.
        if (design.colour == TextColour::Blue)
            label->setTextColour(QColor(0, 0, 255));
        widget = label;
        break;
    }
    case ControlKind::DropDownList:
        widget = new QtDropDownList(std::string(design.name), this);
        break;
    case ControlKind::PushButton: {
        auto* button = new QPushButton(toQString(design.content), this);
        button->setObjectName(toQString(design.name));
        button->setAutoDefault(false);
        const QString name = button->objectName();
        connect(button, &QPushButton::clicked, this, [this, name] { emit clicked(name); });
        widget = button;
        break;
    }
    }
    // Other controls keep the form's default font through inheritance.
    if (design.font == FontRole::Heading)
        widget->setFont(designedFont(form.headingFont));
    widget->setGeometry(design.x, design.y, design.width, design.height);
    widget->setVisible(design.visibility == Visibility::Shown);
    return widget;
}

// Only controls that have a tab index, are shown and can take focus take part, so labels and image
// controls are left out. They are chained by ascending tab index, and the first gets focus: tab
// indexes 3, 1 and 2 give the order 1, 2, 3, with focus on 1.
void QtForm::setTabOrder(const FormDesign& design) {
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& control : design.controls) {
        if (control.tabIndex != kNoTabIndex && control.visibility == Visibility::Shown &&
            controls_.at(std::string(control.name))->focusPolicy() != Qt::NoFocus)
            order.push_back(&control);
    }
    std::ranges::sort(order, {}, &ControlDesign::tabIndex);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(control(order[i - 1]->name), control(order[i]->name));
    if (!order.empty())
        control(order.front()->name)->setFocus();
}

// Only stores the value; the form reads it back through windowFlag and does nothing else with it.
void QtForm::SetWindowFlag(int value) {
    announceCall("SetWindowFlag", "Form1", std::to_string(value));
    windowFlag_ = value;
}

QWidget* QtForm::control(std::string_view name) const {
    // The transparent comparator lets a string_view be looked up without building a std::string.
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

template <typename Control> Control& QtForm::find(std::string_view name) const {
    // The cast yields null both for an unknown name and for a control of another kind; both raise
    // below.
    auto* control = dynamic_cast<Control*>(this->control(name));
    if (!control)
        platform::raise(ErrorNumber::InternalError,
                        "Form1 has no such control: " + std::string(name));
    return *control;
}

PictureBox& QtForm::pictureBox(std::string_view name) {
    return find<QtPictureBox>(name);
}
Label& QtForm::label(std::string_view name) {
    return find<QtTextLabel>(name);
}
DropDownList& QtForm::dropDownList(std::string_view name) {
    return find<QtDropDownList>(name);
}

void QtForm::paintEvent(QPaintEvent* event) {
    // The base class paints first, so the marks are drawn over the form's background.
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const QtPictureBox* box : markedBoxes_) {
        // A box at (10, 10) sized 100 by 80 gives a ring rectangle at (8, 8) sized 104 by 84;
        // subtracting the box leaves only the 2-pixel band.
        const QRect around =
            box->geometry().adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth);
        const QRegion ring = QRegion(around).subtracted(box->geometry());
        // Any nonzero mark fills the band; the clip keeps the fill off the box's own pixels.
        if (box->selectionMark() != 0) {
            painter.setClipRegion(ring);
            painter.fillRect(around, palette().color(QPalette::Highlight));
        }
        if (box->hasFocus()) {
            // The clip left by a selection fill is dropped so the focus frame is drawn whole.
            painter.setClipping(false);
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // Shrunk by one on the right and bottom so the 1-pixel pen stays inside the ring
            // rectangle.
            painter.drawRect(around.adjusted(0, 0, -1, -1));
        }
    }
}

} // namespace platform
