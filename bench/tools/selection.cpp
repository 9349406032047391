// Builds Talvo Demo's window as the program does, over the CUPS server in
// CUPS_SERVER, and selects photographs 1 to 4 in turn ROUNDS times. Run it
// under callgrind with --collect-atstart=no: only the selections are counted.
#include "gallery/form1.h"
#include "gallery/window_design.h"
#include "platform/running_window.h"

#include <QApplication>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>

namespace {

class PrintedErrors : public platform::ErrorReporter {
public:
    void report(const platform::RuntimeError& error) override {
        std::fprintf(stderr, "run-time error: %s\n", error.what());
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 0;
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: talvo-bench-selection ROUNDS\n");
        return 2;
    }

    gallery::Form1* form = nullptr;
    PrintedErrors errors;
    platform::RunningWindow window(
        gallery::form1Design(),
        [&form](platform::Window& controls, platform::PrinterServices& printers,
                platform::SystemProfile& profile) {
            auto handlers = std::make_unique<gallery::Form1>(controls, printers, profile);
            form = handlers.get();
            return handlers;
        },
        errors, [] {});
    if (!window.start())
        return 1;

    CALLGRIND_TOGGLE_COLLECT;
    for (int round = 0; round < rounds; ++round) {
        form->Picture1_Click();
        form->Picture2_Click();
        form->Picture3_Click();
        form->Picture4_Click();
    }
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}
