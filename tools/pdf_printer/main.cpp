// Runs a command beside a PDF printer of its own, for machines with no print
// server: a private CUPS server in SERVER-FOLDER with one queue, Talvo-PDF, its
// default. Every job the queue completes is saved as a PDF file in
// PRINTS-FOLDER. The command finds the server in CUPS_SERVER. The server stops
// when the command ends, however it ends; a SIGINT, SIGTERM or SIGHUP to this
// program is passed on to the command as SIGTERM.
#include "tools/pdf_printer/job_collector.h"

#include "tests/support/private_cups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/prctl.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>

namespace {

const QString kQueue = QStringLiteral("Talvo-PDF");
// How often completed jobs are looked for while the command runs.
constexpr int kCollectEveryMs = 200;

std::atomic<pid_t> commandPid{0};
std::atomic<bool> stopAsked{false};

void passOnToCommand(int) {
    stopAsked = true;
    if (const pid_t pid = commandPid.load(); pid > 0)
        ::kill(pid, SIGTERM);
}

void passSignalsOn() {
    struct sigaction action {};
    action.sa_handler = passOnToCommand;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void complain(const QString& what) {
    std::fprintf(stderr, "talvo-pdf-printer: %s\n", qPrintable(what));
}

// Saves what is completed; a failure is told once, not at every look.
class Collecting {
public:
    explicit Collecting(JobCollector& collector) : collector_(collector) {}
    void operator()() {
        try {
            collector_.collect();
        } catch (const std::exception& error) {
            failed_ = true;
            if (error.what() != lastError_) {
                lastError_ = error.what();
                complain(QString::fromStdString(lastError_));
            }
        }
    }
    bool failed() const { return failed_; }

private:
    JobCollector& collector_;
    bool failed_ = false;
    std::string lastError_;
};

// The server's folder starts empty each run, so that nothing of an earlier
// one (a queue, a job, a stopped state) carries over. Only a folder a server
// of ours has run in is emptied.
void startEmpty(const QString& folder) {
    QDir dir(folder);
    if (!dir.exists() || dir.isEmpty())
        return;
    if (!QFile::exists(dir.filePath("cupsd.conf")))
        throw std::runtime_error(qPrintable(folder + " is not a print server's folder"));
    if (!dir.removeRecursively())
        throw std::runtime_error(qPrintable("Cannot empty " + folder));
}

int run(const QStringList& arguments) {
    const QString serverFolder = arguments[0];
    const QString printsFolder = arguments[1];
    const QByteArray home = qgetenv("HOME");
    const bool hadHome = qEnvironmentVariableIsSet("HOME");

    startEmpty(serverFolder);
    testsupport::PrivateCups cups(serverFolder);
    // No filter at all: cupsd itself keeps the document, so no program runs as
    // the server's user (lp) and the folders may lie where lp cannot reach.
    cups.addQueue(kQueue, QStringLiteral("passthru.ppd"), {{QStringLiteral("PASSTHRU"), "-"}});
    cups.setDefault(kQueue);
    JobCollector collector(cups, kQueue, printsFolder);
    Collecting collect(collector);

    // The command gets the server's CUPS environment but the user's own home,
    // where its display's authority and its settings are.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (hadHome)
        environment.insert("HOME", QString::fromLocal8Bit(home));
    else
        environment.remove("HOME");

    QProcess command;
    command.setProcessEnvironment(environment);
    command.setProcessChannelMode(QProcess::ForwardedChannels);
    command.setInputChannelMode(QProcess::ForwardedInputChannel);
    // Should this program die first, the command goes too.
    command.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    passSignalsOn();
    if (stopAsked)
        return 1;
    command.start(arguments[2], arguments.mid(3));
    if (!command.waitForStarted(-1)) {
        complain(arguments[2] + ": " + command.errorString());
        return 1;
    }
    commandPid = static_cast<pid_t>(command.processId());
    if (stopAsked) // asked before the command's id was known
        command.terminate();
    while (!command.waitForFinished(kCollectEveryMs))
        collect();
    commandPid = 0;

    // Jobs sent just before the end are still saved.
    if (!cups.waitForJobs())
        complain("Some jobs did not finish; they are not saved");
    collect();

    if (collect.failed())
        return 1;
    return command.exitStatus() == QProcess::NormalExit ? command.exitCode() : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 3) {
        std::fprintf(
            stderr, "usage: talvo-pdf-printer SERVER-FOLDER PRINTS-FOLDER COMMAND [ARGUMENT...]\n");
        return 2;
    }
    try {
        return run(arguments);
    } catch (const std::exception& error) {
        complain(QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
