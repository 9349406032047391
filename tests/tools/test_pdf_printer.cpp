// The run script's PDF printer for machines with no print server: the program
// run beside it saves every press of "Tiskni" as a PDF file of its own, and its
// server stops when the program ends, however it ends. And the script's check
// that decides whether the printer is needed at all.
#include "tests/printing/photograph_job.h"
#include "tests/support/free_port.h"
#include "tests/support/private_cups.h"
#include "tests/support/window/xdotool.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>

#include <csignal>

namespace {

// Generous: it only stops a hung run, on a machine busy with other tests.
constexpr int kBoundMs = 60'000;

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using testsupport::talvoWindows;
using testsupport::xdotool;

void clickAt(const QString& window, const QPoint& point) {
    xdotool({"mousemove", "--window", window, QString::number(point.x()),
             QString::number(point.y()), "click", "1"});
}

// Closes a window as a window manager does when its close button is pressed.
void closeWindow(const QString& window) {
    Display* display = XOpenDisplay(nullptr);
    QVERIFY(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.toULong();
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

// The port the server in `folder` listens on.
QString listenPort(const QString& folder) {
    const QRegularExpression listen(QStringLiteral("^Listen 127\\.0\\.0\\.1:(\\d+)$"),
                                    QRegularExpression::MultilineOption);
    return listen.match(QString::fromUtf8(readFile(folder + "/cupsd.conf"))).captured(1);
}

// Processes whose command line names `text` (cupsd's, and for a moment each
// child it forks).
int processesNaming(const QString& text) {
    int count = 0;
    QDirIterator processes("/proc", {}, QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString dir = processes.next();
        QByteArray commandLine = readFile(dir + "/cmdline");
        commandLine.replace('\0', ' ');
        count += commandLine.contains(text.toUtf8());
    }
    return count;
}

// The exit code of `talvo_print_server_present` of the run script run in
// `environment`: 0 present, 1 absent, anything else a fault of the script.
int printServerPresent(const QProcessEnvironment& environment) {
    QProcess bash;
    bash.setProcessEnvironment(environment);
    bash.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bash.start("bash", {"-c", "source \"$1\" && talvo_print_server_present", "bash",
                        QStringLiteral(TALVO_SCRIPTS_DIR "/lib/print_server.sh")});
    if (!bash.waitForFinished(kBoundMs) || bash.exitStatus() != QProcess::NormalExit)
        return -1;
    return bash.exitCode();
}

} // namespace

class PdfPrinter : public QObject {
    Q_OBJECT

private slots:
    void savesEachPrintAsAFileOfItsOwn_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("window closed") << "closed" << 0;
        QTest::newRow("program failed") << "failed" << 1;
        QTest::newRow("program killed") << "killed" << 1;
        QTest::newRow("stopped as the run script stops it") << "stopped" << 1;
    }
    void savesEachPrintAsAFileOfItsOwn() {
        QFETCH(QString, ending);
        QFETCH(int, exitCode);
        const QTemporaryDir base;
        const QString server = base.filePath("pdf-printer");
        const QString prints = base.filePath("prints");
        // A print of an earlier run.
        writeFile(prints + "/print-1.pdf", "earlier");

        QProcess printer;
        printer.setProcessChannelMode(QProcess::ForwardedChannels);
        printer.start(QStringLiteral(TALVO_PDF_PRINTER_PATH),
                      {server, prints, QStringLiteral(TALVO_DEMO_PATH)});
        QVERIFY(printer.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(talvoWindows().size(), 1, kBoundMs);
        const QString window = talvoWindows().constFirst();
        QVERIFY(processesNaming(server + "/cupsd.conf") > 0);

        // "Tiskni" with photograph 1 selected, then with photograph 2.
        clickAt(window, {88, 92});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(prints + "/print-2.pdf"), kBoundMs);
        clickAt(window, {469, 190});
        clickAt(window, {88, 92});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(prints + "/print-3.pdf"), kBoundMs);

        if (ending == "closed")
            closeWindow(window);
        else if (ending == "failed") {
            // A print on the stopped queue ends the program in a run-time error.
            QVERIFY(QProcess::execute("cupsdisable",
                                      {"-h", "localhost:" + listenPort(server), "Talvo-PDF"}) == 0);
            clickAt(window, {88, 92});
            QTRY_COMPARE_WITH_TIMEOUT(talvoWindows().size(), 2, kBoundMs);
            xdotool({"key", "Return"});
        } else if (ending == "killed")
            ::kill(static_cast<pid_t>(xdotool({"getwindowpid", window}).toLongLong()), SIGKILL);
        else
            printer.terminate();
        QVERIFY(printer.waitForFinished(kBoundMs));
        QCOMPARE(printer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(printer.exitCode(), exitCode);

        QCOMPARE(processesNaming(server + "/cupsd.conf"), 0);
        QCOMPARE(QDir(prints).entryList(QDir::Files),
                 (QStringList{"print-1.pdf", "print-2.pdf", "print-3.pdf"}));
        QCOMPARE(readFile(prints + "/print-1.pdf"), QByteArray("earlier"));
        testsupport::verifyLosslessPhotographPage(readFile(prints + "/print-2.pdf"), 1);
        testsupport::verifyLosslessPhotographPage(readFile(prints + "/print-3.pdf"), 2);
    }

    // The printer is brought up only where nothing names a print server and
    // the local scheduler does not answer.
    void isNeededOnlyWithNoPrintServer_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("present");
        QTest::newRow("nothing named, nothing answers") << "" << false;
        QTest::newRow("CUPS_SERVER names one that does not answer") << "variable" << true;
        QTest::newRow("the system's client.conf names one") << "system" << true;
        QTest::newRow("the user's client.conf names one") << "user" << true;
        QTest::newRow("a commented-out ServerName") << "comment" << false;
        QTest::newRow("the local scheduler answers") << "local" << true;
    }
    void isNeededOnlyWithNoPrintServer() {
        QFETCH(QString, setting);
        QFETCH(bool, present);
        if (QFile::exists("/run/cups/cups.sock"))
            QSKIP("The machine's own scheduler listens on its local socket");
        const QTemporaryDir root;
        const QTemporaryDir home;
        const QByteArray named = "ServerName " + testsupport::closedServer().toUtf8() + '\n';

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("CUPS_SERVER");
        environment.insert("CUPS_SERVERROOT", root.path());
        environment.insert("HOME", home.path());
        environment.insert("IPP_PORT", QString::number(testsupport::freePort()));
        std::unique_ptr<testsupport::PrivateCups> local;
        if (setting == "variable")
            environment.insert("CUPS_SERVER", testsupport::closedServer());
        else if (setting == "system")
            writeFile(root.filePath("client.conf"), named);
        else if (setting == "user")
            writeFile(home.filePath(".cups/client.conf"), named);
        else if (setting == "comment")
            writeFile(home.filePath(".cups/client.conf"), "# " + named);
        else if (setting == "local") {
            local = std::make_unique<testsupport::PrivateCups>();
            environment.insert("IPP_PORT", local->server().section(':', 1));
        }
        QCOMPARE(printServerPresent(environment), present ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(PdfPrinter)
#include "test_pdf_printer.moc"
