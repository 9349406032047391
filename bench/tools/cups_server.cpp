// Runs a command with a private CUPS server of its own: three pass-through
// queues, Atelier, Kancelar and Zasedacka, Kancelar the default. The command
// finds the server in CUPS_SERVER and its folder in TALVO_BENCH_CUPS; each
// queue prints to out/QUEUE.out in there.
#include "tests/support/private_cups.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: talvo-bench-cups COMMAND [ARGUMENT...]\n");
        return 2;
    }
    try {
        testsupport::PrivateCups cups;
        for (const char* queue : {"Atelier", "Kancelar", "Zasedacka"})
            cups.addQueue(queue);
        cups.setDefault("Kancelar");
        qputenv("TALVO_BENCH_CUPS", cups.directory().toUtf8());

        QProcess command;
        command.setProcessChannelMode(QProcess::ForwardedChannels);
        command.setInputChannelMode(QProcess::ForwardedInputChannel);
        command.start(arguments.front(), arguments.mid(1));
        if (!command.waitForFinished(-1) || command.exitStatus() != QProcess::NormalExit) {
            std::fprintf(stderr, "%s did not end normally\n", qPrintable(arguments.front()));
            return 1;
        }
        return command.exitCode();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "talvo-bench-cups: %s\n", error.what());
        return 1;
    }
}
