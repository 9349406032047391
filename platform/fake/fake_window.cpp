/*
 * Builds the fake window's controls from a form design, one map per kind keyed by name. Both the
 * test and the program then look controls up by name through the same maps. A name missing from
 * the map of the kind asked for raises InvalidProcedureCall with the kind and name in its text.
 */
#include "platform/fake/fake_window.h"

#include "platform/call_observer.h"
#include "platform/runtime_error.h"

namespace platform::fake {
namespace {

template <typename Control>
Control& find(std::map<std::string, Control, std::less<>>& controls, std::string_view name,
              std::string_view kind) {
    // The std::less<> comparator lets a string_view be looked up without building a string.
    const auto found = controls.find(name);
    if (found == controls.end())
        raise(ErrorNumber::InvalidProcedureCall,
              "no " + std::string(kind) + " named " + std::string(name));
    return found->second;
}

} // namespace

FakeWindow::FakeWindow(const FormDesign& design) {
    for (const ControlDesign& control : design.controls) {
        const std::string name(control.name);
        switch (control.kind) {
        case ControlKind::PictureBox:
            // try_emplace keeps the first control of a name, so a later one of the same kind and
            // name is ignored.
            pictureBoxes_.try_emplace(name, name);
            break;
        case ControlKind::Label:
            labels_.try_emplace(name, name, std::string(control.content));
            break;
        case ControlKind::DropDownList:
            dropDownLists_.try_emplace(name, name);
            break;
        case ControlKind::PushButton:
        case ControlKind::ImageControl:
            // These kinds get no fake, so looking one up as any kind raises.
            break; // no operations on them
        }
    }
}

FakePictureBox& FakeWindow::fakePictureBox(std::string_view name) {
    return find(pictureBoxes_, name, "picture box");
}

FakeLabel& FakeWindow::fakeLabel(std::string_view name) {
    return find(labels_, name, "label");
}

FakeDropDownList& FakeWindow::fakeDropDownList(std::string_view name) {
    return find(dropDownLists_, name, "drop-down list");
}

void FakeWindow::SetWindowFlag(int value) {
    announceCall("SetWindowFlag", "Form1", std::to_string(value));
    windowFlag_ = value;
}

} // namespace platform::fake
