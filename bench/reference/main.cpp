// The least a window like Talvo Demo's must do at start-up: an empty window of
// the same size with a drop-down list of the printers' names, the default one
// current, read from CUPS with the program's own calls.
#include "platform/cups/cups_destinations.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <string>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Talvo Reference"));
    window.resize(562, 552);

    auto* printers = new QComboBox(&window);
    printers->setGeometry(296, 32, 257, 21);
    const std::string defaultName = platform::cups::defaultQueueName();
    for (const std::string& name : platform::cups::queueNames()) {
        printers->addItem(QString::fromStdString(name));
        if (name == defaultName)
            printers->setCurrentIndex(printers->count() - 1);
    }

    window.show();
    return QApplication::exec();
}
