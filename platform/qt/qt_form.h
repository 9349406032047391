#pragma once

#include "platform/form_design.h"
#include "platform/window_services.h"

#include <QWidget>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class QtPictureBox;
class QtTextLabel;
class QtDropDownList;

// The window, built from its design: every control in its place, with its
// text, font, colour and stored picture.
class QtForm : public QWidget, public Window {
    Q_OBJECT
public:
    explicit QtForm(const FormDesign& design);

    void SetWindowFlag(int value) override;
    PictureBox& pictureBox(std::string_view name) override;
    Label& label(std::string_view name) override;
    DropDownList& dropDownList(std::string_view name) override;

    int windowFlag() const { return windowFlag_; }
    // Any control by its name, or null.
    QWidget* control(std::string_view name) const;

signals:
    // A control with a click event was clicked.
    void clicked(const QString& control);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeControl(const ControlDesign& design, const FormDesign& form);
    void setTabOrder(const FormDesign& design);
    template <typename Control> Control& find(std::string_view name) const;

    std::map<std::string, QWidget*, std::less<>> controls_;
    std::vector<QtPictureBox*> markedBoxes_;
    int windowFlag_ = 0;
};

} // namespace platform
