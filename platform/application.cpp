#include "platform/application.h"

#include "platform/cups/cups_printer_services.h"
#include "platform/cups/cups_profile.h"
#include "platform/qt/message_box_reporter.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/window_fonts.h"

#include <QApplication>

namespace platform {

int runApplication(int argc, char** argv, const FormDesign& design,
                   const HandlersFactory& makeHandlers) {
    QApplication application(argc, argv);
    installFontSubstitutions();

    MessageBoxReporter reporter;
    EventDispatch dispatch(reporter);
    std::unique_ptr<QtForm> form;
    std::unique_ptr<PrinterServices> printers;
    CupsProfile profile;
    std::unique_ptr<EventHandlers> handlers;

    const bool built = dispatch.dispatch([&] {
        form = std::make_unique<QtForm>(design);
        printers = makeCupsPrinterServices();
        handlers = makeHandlers(*form, *printers, profile);
    });
    if (!built || !dispatch.dispatch([&] { handlers->raiseLoad(); }))
        return 1;

    QObject::connect(form.get(), &QtForm::clicked, form.get(), [&](const QString& control) {
        const std::string name = control.toStdString();
        if (!dispatch.dispatch([&] { handlers->raiseClick(name); }))
            QApplication::exit(1);
    });
    form->show();
    return QApplication::exec();
}

} // namespace platform
