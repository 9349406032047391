#include "gallery/form1.h"
#include "gallery/window_design.h"
#include "platform/application.h"

#include <memory>

int main(int argc, char** argv) {
    return platform::runApplication(
        argc, argv, gallery::form1Design(),
        [](platform::Window& window, platform::PrinterServices& printers,
           platform::SystemProfile& profile) {
            return std::make_unique<gallery::Form1>(window, printers, profile);
        });
}
