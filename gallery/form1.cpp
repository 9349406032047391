/*
 * Builds Form1 over the platform's window, printers and profile, and sends the load event and each
 * click, named by its control, to the matching handler.
 */
#include "gallery/form1.h"

#include <array>
#include <utility>

namespace gallery {

Form1::Form1(platform::Window& window, platform::PrinterServices& printers,
             platform::SystemProfile& profile)
    : window_(window), printers_(printers), profile_(profile) {}

void Form1::raiseLoad() {
    Form_Load();
}

bool Form1::raiseClick(std::string_view control) {
    // Only these five controls have click handlers; a click on any other name, say "Label1",
    // matches no entry and raiseClick returns false.
    static constexpr std::array<std::pair<std::string_view, void (Form1::*)()>, 5> kClickHandlers{{
        {"Picture1", &Form1::Picture1_Click},
        {"Picture2", &Form1::Picture2_Click},
        {"Picture3", &Form1::Picture3_Click},
        {"Picture4", &Form1::Picture4_Click},
        {"Command2", &Form1::Command2_Click},
    }};
    for (const auto& [name, handler] : kClickHandlers) {
        if (name == control) {
            (this->*handler)();
            return true;
        }
    }
    return false;
}

std::unique_ptr<platform::EventHandlers> makeForm1(platform::Window& window,
                                                   platform::PrinterServices& printers,
                                                   platform::SystemProfile& profile) {
    return std::make_unique<Form1>(window, printers, profile);
}

} // namespace gallery
