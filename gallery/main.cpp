/*
 * Runs the gallery window from its design, with Form1 as its handlers.
 */
#include "gallery/form1.h"
#include "gallery/window_design.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    return platform::runApplication(argc, argv, gallery::form1Design(), gallery::makeForm1);
}
