#pragma once

#include "platform/event_dispatch.h"
#include "platform/picture.h"
#include "platform/printer_services.h"
#include "platform/system_profile.h"
#include "platform/window_services.h"

#include <memory>
#include <string_view>

namespace gallery {

// The program's one window: its event handlers and its methods. The window's
// controls, the printers and the profile come from the platform layer.
class Form1 : public platform::EventHandlers {
public:
    Form1(platform::Window& window, platform::PrinterServices& printers,
          platform::SystemProfile& profile);

    void raiseLoad() override;
    bool raiseClick(std::string_view control) override;

    // Event handlers.
    void Form_Load();
    void Picture1_Click();
    void Picture2_Click();
    void Picture3_Click();
    void Picture4_Click();
    void Command2_Click();

    // Methods.
    platform::PrinterRef GetDefaultPrinter();
    void FillPrinterList();
    void PrintPictureToFitPage(const platform::Picture& Pic);

private:
    // Photograph numbers run from 1 to 4.
    void selectPhotograph(int number);

    platform::Window& window_;
    platform::PrinterServices& printers_;
    platform::SystemProfile& profile_;
};

// The window's handlers over the platform's window, printers and profile.
std::unique_ptr<platform::EventHandlers> makeForm1(platform::Window& window,
                                                   platform::PrinterServices& printers,
                                                   platform::SystemProfile& profile);

} // namespace gallery
