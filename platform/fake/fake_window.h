#pragma once

#include "platform/fake/fake_controls.h"
#include "platform/form_design.h"
#include "platform/window_services.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::fake {

// A window with the picture boxes, labels and drop-down lists of a design,
// by name. Labels start with their designed text, picture boxes empty (give
// them pictures with FakePictureBox::hold), lists empty with no current entry.
// SetWindowFlag announces itself with the target "Form1".
class FakeWindow : public Window {
public:
    explicit FakeWindow(const FormDesign& design);

    std::optional<int> windowFlag() const { return windowFlag_; }
    FakePictureBox& fakePictureBox(std::string_view name);
    FakeLabel& fakeLabel(std::string_view name);
    FakeDropDownList& fakeDropDownList(std::string_view name);

    void SetWindowFlag(int value) override;
    PictureBox& pictureBox(std::string_view name) override { return fakePictureBox(name); }
    Label& label(std::string_view name) override { return fakeLabel(name); }
    DropDownList& dropDownList(std::string_view name) override { return fakeDropDownList(name); }

private:
    template <typename Control> using ByName = std::map<std::string, Control, std::less<>>;

    ByName<FakePictureBox> pictureBoxes_;
    ByName<FakeLabel> labels_;
    ByName<FakeDropDownList> dropDownLists_;
    std::optional<int> windowFlag_;
};

} // namespace platform::fake
