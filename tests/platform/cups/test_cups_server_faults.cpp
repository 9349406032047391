/*
 * Drives the CUPS printer services against failing servers: an IppFaultProxy that sabotages one
 * IPP operation, a SilentServer, a closed port and a stopped PrivateCups. In
 * failedRequestEndsTheStep, each data row picks an operation, a fault for it and the step whose
 * request that fault hits. The printer lookup succeeds first, and only then does arm set the
 * fault. verifyServerError checks the error number, the server address and the cause. The other
 * tests change CUPS_SERVER, IPP_PORT or client.conf through EnvironmentScope and call
 * cupsSetServer(nullptr) both before making the services and on exit, so libcups rereads its
 * server for this test and for the ones after it.
 */
#include "printer_lookup.h"
// Printer services when the print server fails a request, cannot be reached or
// never answers: each is a run-time error that names the server and the cause,
// never an empty list, never another printer.
#include "picture_maker.h"
#include "platform/cups/cups_printer_services.h"
#include "platform/runtime_error.h"
#include "tests/support/cups_server_scope.h"
#include "tests/support/environment_scope.h"
#include "tests/support/free_port.h"
#include "tests/support/ipp_fault_proxy.h"
#include "tests/support/private_cups.h"
#include "tests/support/silent_server.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <cups/cups.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

using platform::ErrorNumber;
using platform::PrinterRef;
using platform::PrinterServices;
using platform::RuntimeError;
using testsupport::CupsServerScope;
using testsupport::EnvironmentScope;
using testsupport::IppFaultProxy;
using testsupport::PrivateCups;

namespace {

// What the proxy does to the next request of one operation.
enum class Fault { Busy, InternalError, HttpServerError, Silence };

// The step of the printer services whose request fails.
enum class Step { Walk, CurrentPrinter, PrintableWidth, EndDocument };

// Busy and InternalError answer with an IPP status inside a normal response, HttpServerError fails
// the request at the HTTP level, and Silence leaves it unanswered, which the rows expect to end as
// "no reply within 10 seconds".
void arm(IppFaultProxy& proxy, ipp_op_t operation, Fault fault) {
    switch (fault) {
    case Fault::Busy:
        proxy.answerIpp(operation, IPP_STATUS_ERROR_BUSY);
        break;
    case Fault::InternalError:
        proxy.answerIpp(operation, IPP_STATUS_ERROR_INTERNAL);
        break;
    case Fault::HttpServerError:
        proxy.answerHttp(operation, HTTP_STATUS_SERVER_ERROR);
        break;
    case Fault::Silence:
        proxy.stayQuiet(operation);
        break;
    }
}

// Requires an error numbered PrinterError whose description holds "print server " followed by the
// address, plus the cause; the last check rules out the no-printer-installed message, which would
// pass a server failure off as an empty print system.
void verifyServerError(const std::optional<RuntimeError>& error, const QString& server,
                       const QString& cause) {
    QVERIFY2(error, "no run-time error");
    QCOMPARE(error->number(), ErrorNumber::PrinterError);
    const QString description = QString::fromStdString(error->description());
    QVERIFY2(description.contains("print server " + server) && description.contains(cause),
             error->what());
    QVERIFY2(!description.contains("No printer is installed"), error->what());
}

} // namespace

// A private CUPS server with queues Alpha and Beta, Beta its default, reached
// through a proxy that fails chosen requests.
class CupsServerFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        cups_ = std::make_unique<PrivateCups>();
        cups_->addQueue("Alpha");
        cups_->addQueue("Beta");
        cups_->setDefault("Beta");
    }

    void cleanupTestCase() { cups_.reset(); }

    void failedRequestEndsTheStep_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("cause");

        QTest::newRow("listing: busy")
            << int(IPP_OP_CUPS_GET_PRINTERS) << Fault::Busy << Step::Walk << "server-error-busy";
        QTest::newRow("listing: HTTP 500")
            << int(IPP_OP_CUPS_GET_PRINTERS) << Fault::HttpServerError << Step::Walk
            << "Internal Server Error";
        QTest::newRow("listing: no reply") << int(IPP_OP_CUPS_GET_PRINTERS) << Fault::Silence
                                           << Step::Walk << "no reply within 10 seconds";
        QTest::newRow("default: busy") << int(IPP_OP_CUPS_GET_DEFAULT) << Fault::Busy
                                       << Step::CurrentPrinter << "server-error-busy";
        QTest::newRow("queue facts: internal error")
            << int(IPP_OP_GET_PRINTER_ATTRIBUTES) << Fault::InternalError << Step::PrintableWidth
            << "server-error-internal-error";
        QTest::newRow("job: busy")
            << int(IPP_OP_CREATE_JOB) << Fault::Busy << Step::EndDocument << "server-error-busy";
        QTest::newRow("job: no reply to the document")
            << int(IPP_OP_SEND_DOCUMENT) << Fault::Silence << Step::EndDocument
            << "no reply within 10 seconds";
    }

    void failedRequestEndsTheStep() {
        QFETCH(int, operation);
        QFETCH(Fault, fault);
        QFETCH(Step, step);
        QFETCH(QString, cause);

        // Each row gets a fresh proxy in front of the shared server, and CupsServerScope points
        // libcups at the proxy for the row, so an armed fault ends with the row's proxy.
        IppFaultProxy proxy(cups_->server());
        const CupsServerScope scope(proxy.server());
        const auto services = platform::makeCupsPrinterServices();
        // The lookup runs before arm, so a listing fault hits only the step under test and not
        // this setup.
        const PrinterRef alpha = printerNamed(*services, "Alpha");
        QVERIFY(alpha);
        // EndDocument needs a page to send, so a 20 by 10 noise picture is drawn first; the
        // faulted create-job or send-document request is then one that EndDocument makes.
        if (step == Step::EndDocument)
            alpha->DrawPicture(pictureOf(noiseImage(20, 10), "noise"), 0, 0, 1440, 720);

        arm(proxy, ipp_op_t(operation), fault);
        // Maps the row's step to the call that makes its request; CurrentPrinter goes through
        // GetCurrentPrinter and then asks that printer for its width.
        const std::map<Step, std::function<void()>> steps{
            {Step::Walk, [&] { services->EnumeratePrinters(); }},
            {Step::CurrentPrinter, [&] { services->GetCurrentPrinter()->GetPrintableWidth(); }},
            {Step::PrintableWidth, [&] { alpha->GetPrintableWidth(); }},
            {Step::EndDocument, [&] { alpha->EndDocument(); }},
        };
        const auto error = errorOf(steps.at(step));
        verifyServerError(error, proxy.server(), cause);
        // A refused job must leave no job queued on Alpha; rows with Silence skip this count.
        if (step == Step::EndDocument && fault != Fault::Silence)
            QCOMPARE(cups_->jobCount("Alpha"), 0);
        // Beta, the server default, must have printed nothing, whatever the step.
        QVERIFY(QFile(cups_->outputPath("Beta")).size() == 0);
    }

    void unreachableServerFailsTheListing_data() {
        QTest::addColumn<QString>("namedBy");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("cause");

        QTest::newRow("CUPS_SERVER, nothing listening")
            << "CUPS_SERVER" << false << "it does not answer";
        QTest::newRow("client.conf, nothing listening")
            << "client.conf" << false << "it does not answer";
        QTest::newRow("CUPS_SERVER, never answering")
            << "CUPS_SERVER" << true << "no reply within 10 seconds";
    }

    void unreachableServerFailsTheListing() {
        QFETCH(QString, namedBy);
        QFETCH(bool, silent);
        QFETCH(QString, cause);

        const testsupport::SilentServer silentServer;
        // A SilentServer is made in every row but used only when silent; otherwise closedServer
        // gives an address where nothing listens.
        const QString server = silent ? silentServer.server() : testsupport::closedServer();
        EnvironmentScope environment;
        // On exit, and after EnvironmentScope restores the variables, libcups rereads its server
        // so later tests do not keep this unreachable one.
        const auto rereadServer = qScopeGuard([] { cupsSetServer(nullptr); });
        // libcups reads client.conf from the folder CUPS_SERVERROOT named when
        // it started: the private server's.
        QFile conf(QDir(cups_->directory()).filePath("client.conf"));
        // The file is removed on exit so later tests against the private server never read this
        // ServerName.
        const auto removeConf = qScopeGuard([&] { conf.remove(); });
        if (namedBy == "CUPS_SERVER") {
            environment.set("CUPS_SERVER", server.toUtf8());
        } else {
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write("ServerName " + server.toUtf8() + "\n");
            conf.close();
            // With CUPS_SERVER unset, only client.conf names the server.
            environment.unset("CUPS_SERVER");
        }
        // Drops libcups' cached server so the variable or file just set is read.
        cupsSetServer(nullptr);

        const auto services = platform::makeCupsPrinterServices();
        // Both the listing and asking for the current printer must fail with the same server and
        // cause.
        verifyServerError(errorOf([&] { services->EnumeratePrinters(); }), server, cause);
        verifyServerError(errorOf([&] { services->GetCurrentPrinter(); }), server, cause);
    }

    // Nothing names a server and no local scheduler answers: the machine has no
    // print system, which is no failure.
    void noPrintSystemIsNoPrinterInstalled() {
        // A running scheduler's socket would answer as the local scheduler, so the machine could
        // not look like one without a print system.
        if (QFile::exists("/run/cups/cups.sock"))
            QSKIP("this machine runs a CUPS scheduler of its own");
        EnvironmentScope environment;
        const auto rereadServer = qScopeGuard([] { cupsSetServer(nullptr); });
        environment.unset("CUPS_SERVER");
        // libcups' local scheduler, on a port where nothing listens.
        environment.set("IPP_PORT", QByteArray::number(testsupport::freePort()));
        cupsSetServer(nullptr);

        const auto services = platform::makeCupsPrinterServices();
        // The listing yields no printer at all, and the current printer is a placeholder whose
        // first use fails with the no-printer message rather than a server error.
        QCOMPARE(services->EnumeratePrinters()->Next(), nullptr);
        const PrinterRef current = services->GetCurrentPrinter();
        const auto error = errorOf([&] { current->SetOrientation(1); });
        QVERIFY(error);
        QCOMPARE(error->description(), "No printer is installed");
    }

    // Once the local scheduler has answered, losing it is a failure like any
    // other, not a machine without printers.
    void localSchedulerLostAfterAnsweringIsAFailure() {
        if (QFile::exists("/run/cups/cups.sock"))
            QSKIP("this machine runs a CUPS scheduler of its own");
        PrivateCups local;
        local.addQueue("Alpha");
        EnvironmentScope environment;
        const auto rereadServer = qScopeGuard([] { cupsSetServer(nullptr); });
        environment.unset("CUPS_SERVER");
        // libcups' local scheduler is this one, on its port.
        environment.set("IPP_PORT", local.server().section(':', 1).toUtf8());
        cupsSetServer(nullptr);

        const auto services = platform::makeCupsPrinterServices();
        // This successful lookup is what makes the local scheduler count as having answered before
        // it is stopped.
        QVERIFY(printerNamed(*services, "Alpha"));
        local.stop();
        verifyServerError(errorOf([&] { services->EnumeratePrinters(); }), local.server(),
                          "it does not answer");
    }

private:
    std::unique_ptr<PrivateCups> cups_;
};

QTEST_GUILESS_MAIN(CupsServerFaultsTest)
#include "test_cups_server_faults.moc"
