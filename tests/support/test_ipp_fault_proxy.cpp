/*
 * Tests an IPP proxy that stands between libcups and a private CUPS server with queues alpha and
 * beta, where beta is the default. The server is built once. Each test gets a new proxy and a
 * CupsServerScope that points this process at it, and cleanup removes both. A test arms a fault on
 * one operation with answerIpp, answerHttp or stayQuiet. It then checks what libcups reports, and
 * compares the operations the proxy received with those it forwarded. Faulted requests count as
 * received but never reach the server.
 */
#include "tests/support/cups_server_scope.h"
#include "tests/support/free_port.h"
#include "tests/support/ipp_fault_proxy.h"
#include "tests/support/private_cups.h"
#include "tests/support/silent_server.h"

#include <QElapsedTimer>
#include <QTest>

#include <cups/cups.h>

#include <algorithm>
#include <memory>

using testsupport::CupsServerScope;
using testsupport::IppFaultProxy;
using testsupport::PrivateCups;
using testsupport::SilentServer;

namespace {

// Sorted, because listQueues sorts its result and the tests compare that result to this list.
const QStringList kQueues{"alpha", "beta"};

// The queues a raw CUPS-Get-Printers lists; empty when it fails.
QStringList listQueues(http_t* http = CUPS_HTTP_DEFAULT) {
    // Asks only for printer-name, so the response carries one such attribute per queue.
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    // cupsDoRequest consumes the request. On failure the response is null, the loop finds nothing
    // and names stays empty, while cupsLastError keeps the status that the tests read.
    ipp_t* response = cupsDoRequest(http, request, "/");
    QStringList names;
    for (ipp_attribute_t* name = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); name;
         name = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
        names << ippGetString(name, 0, nullptr);
    ippDelete(response);
    // Sorting makes the result equal to kQueues whatever order the server lists them in.
    names.sort();
    return names;
}

struct Submission {
    int job = 0;       // 0 when Create-Job failed
    bool sent = false; // the document went through
};

// One PDF job, its document written in pieces as a program streams it.
Submission submit(const char* queue, const QByteArray& document) {
    Submission result;
    // The job has no options. A failed Create-Job returns 0 and ends here with sent left false.
    result.job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue, "proxy", 0, nullptr);
    // The final 1 marks this as the last document of the job.
    if (result.job == 0 || cupsStartDocument(CUPS_HTTP_DEFAULT, queue, result.job, "document",
                                             CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return result;
    // With 10,000-byte pieces, the 150,016 bytes from document() go out in 16 writes: 15 full
    // pieces and a last one of 16 bytes.
    constexpr qsizetype kPiece = 10'000;
    for (qsizetype at = 0; at < document.size(); at += kPiece) {
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, document.constData() + at,
                                 std::min(kPiece, document.size() - at)) != HTTP_STATUS_CONTINUE)
            return result;
    }
    // sent is true only when Create-Job, the start, every write and the finish all succeeded.
    result.sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue) == IPP_STATUS_OK;
    return result;
}

// Bytes a filter that keeps the document hands on untouched, distinct per `seed`.
QByteArray document(int seed) {
    // A PDF header and trailer around 150,000 bytes of (i*7+seed) mod 256. For seed 1 the body
    // starts 1, 8, 15.
    QByteArray bytes("%PDF-1.4\n");
    for (int i = 0; i < 150'000; ++i)
        bytes += char((i * 7 + seed) % 256);
    return bytes + "\n%%EOF\n";
}

qsizetype countOf(const std::vector<ipp_op_t>& operations, ipp_op_t operation) {
    return std::ranges::count(operations, operation);
}

// libcups calls this when the timeout expires. Returning 0 stops the wait instead of waiting
// again.
int giveUp(http_t*, void*) {
    return 0;
}

// A connection of its own to `server` that gives up after a second of silence.
http_t* impatientConnection(const QString& server) {
    // Opens a blocking connection with a 5,000 ms connect timeout to the port after the colon of
    // server.
    http_t* http = httpConnect2("localhost", server.section(':', 1).toInt(), nullptr, AF_UNSPEC,
                                HTTP_ENCRYPTION_NEVER, 1, 5'000, nullptr);
    if (http)
        httpSetTimeout(http, 1.0, giveUp, nullptr);
    return http;
}

// Whether a fault is armed as an IPP status or as an HTTP status.
enum class Answer { Ipp, Http };

} // namespace

// The proxy in front of a private CUPS server with two queues, this process
// pointed at the proxy during each test.
class IppFaultProxyTest : public QObject {
    Q_OBJECT

private slots:
    // The server and its queues are built once and outlive every per-test proxy.
    void initTestCase() {
        cups_ = std::make_unique<PrivateCups>();
        for (const QString& queue : kQueues)
            cups_->addQueue(queue);
        cups_->setDefault("beta");
    }
    void cleanupTestCase() { cups_.reset(); }
    // The proxy comes first, then the scope that names it. cleanup resets them in the reverse
    // order.
    void init() {
        proxy_ = std::make_unique<IppFaultProxy>(cups_->server());
        scope_ = std::make_unique<CupsServerScope>(proxy_->server());
    }
    void cleanup() {
        scope_.reset();
        proxy_.reset();
    }

    void listsQueuesAndDefaultAsDirectly() {
        QCOMPARE(listQueues(), kQueues);
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
        QVERIFY(dest);
        QCOMPARE(dest->name, "beta");
        cupsFreeDests(1, dest);
        // With a null name, cupsGetNamedDest looks up the default destination, which is counted
        // below as one CUPS-Get-Default.
        QCOMPARE(proxy_->received().front(), IPP_OP_CUPS_GET_PRINTERS);
        QCOMPARE(countOf(proxy_->received(), IPP_OP_CUPS_GET_DEFAULT), 1);
        // With no fault armed, every received request was forwarded, in the same order.
        QCOMPARE(proxy_->forwarded(), proxy_->received());

        // Out of the scope, requests go to the server itself again.
        scope_.reset();
        // Any request that still reached the proxy after the scope ended would raise this count.
        const auto seen = proxy_->received().size();
        QCOMPARE(listQueues(), kQueues);
        QCOMPARE(proxy_->received().size(), seen);
    }

    void submitsJobByteExact() {
        const QByteArray sent = document(1);
        QVERIFY(submit("alpha", sent).sent);
        QVERIFY(cups_->waitForJobs());
        // Comparing the output with the sent bytes shows any change the proxy made to the streamed
        // body.
        QCOMPARE(cups_->output("alpha"), sent);
        // One Create-Job and one Send-Document: the 16 pieces written by submit went out as a
        // single request.
        QCOMPARE(countOf(proxy_->forwarded(), IPP_OP_CREATE_JOB), 1);
        QCOMPARE(countOf(proxy_->forwarded(), IPP_OP_SEND_DOCUMENT), 1);
    }

    // A server that goes away resets the connection, and libcups connects again.
    void serverRestartIsSeenAsDirectly() {
        // A connection of its own, held across the restart, instead of the default one.
        http_t* http = httpConnect2("localhost", proxy_->server().section(':', 1).toInt(), nullptr,
                                    AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 5'000, nullptr);
        QVERIFY(http);
        QCOMPARE(listQueues(http), kQueues);
        // The server stops while this connection is open, so the second listing has to reconnect.
        cups_->stop();
        cups_->start();
        QCOMPARE(listQueues(http), kQueues);
        httpClose(http);
        // Both listings reached the server, the second one after the restart.
        QCOMPARE(countOf(proxy_->forwarded(), IPP_OP_CUPS_GET_PRINTERS), 2);
    }

    void faultAnswersInsteadOfServer_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("lastError");

        // times is how many requests get the fault. kEvery keeps the fault in place until
        // clearFaults.
        QTest::newRow("busy once")
            << Answer::Ipp << int(IPP_STATUS_ERROR_BUSY) << "" << 1 << int(IPP_STATUS_ERROR_BUSY);
        QTest::newRow("not found with a message, twice")
            << Answer::Ipp << int(IPP_STATUS_ERROR_NOT_FOUND) << "Gone away" << 2
            << int(IPP_STATUS_ERROR_NOT_FOUND);
        QTest::newRow("internal error until cleared")
            << Answer::Ipp << int(IPP_STATUS_ERROR_INTERNAL) << "" << IppFaultProxy::kEvery
            << int(IPP_STATUS_ERROR_INTERNAL);
        // libcups reports an HTTP 500 as service-unavailable.
        QTest::newRow("HTTP 500 once") << Answer::Http << int(HTTP_STATUS_SERVER_ERROR) << "" << 1
                                       << int(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
    }

    void faultAnswersInsteadOfServer() {
        QFETCH(Answer, answer);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, times);
        QFETCH(int, lastError);

        if (answer == Answer::Ipp)
            proxy_->answerIpp(IPP_OP_CUPS_GET_PRINTERS, ipp_status_t(status), times,
                              message.toStdString());
        else
            proxy_->answerHttp(IPP_OP_CUPS_GET_PRINTERS, http_status_t(status), times);

        // kEvery never runs out, so three failed listings are checked before clearing. The "twice"
        // row fails twice, and its third listing succeeds.
        const int failures = times == IppFaultProxy::kEvery ? 3 : times;
        for (int i = 0; i < failures; ++i) {
            QVERIFY(listQueues().isEmpty());
            QCOMPARE(cupsLastError(), ipp_status_t(lastError));
            // Only rows that set a message check the error string.
            if (!message.isEmpty())
                QCOMPARE(cupsLastErrorString(), message);
        }
        if (times == IppFaultProxy::kEvery)
            proxy_->clearFaults();
        QCOMPARE(listQueues(), kQueues);
        // A successful request sets cupsLastError back to OK.
        QCOMPARE(cupsLastError(), IPP_STATUS_OK);
        // Every listing reached the proxy, the failures plus the one that worked, but only the
        // last one was forwarded.
        QCOMPARE(countOf(proxy_->received(), IPP_OP_CUPS_GET_PRINTERS), failures + 1);
        QCOMPARE(countOf(proxy_->forwarded(), IPP_OP_CUPS_GET_PRINTERS), 1);
    }

    void faultStopsJob_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("lastError");

        QTest::newRow("Create-Job busy")
            << int(IPP_OP_CREATE_JOB) << Answer::Ipp << int(IPP_STATUS_ERROR_BUSY)
            << int(IPP_STATUS_ERROR_BUSY);
        QTest::newRow("Send-Document busy")
            << int(IPP_OP_SEND_DOCUMENT) << Answer::Ipp << int(IPP_STATUS_ERROR_BUSY)
            << int(IPP_STATUS_ERROR_BUSY);
        QTest::newRow("Send-Document HTTP 500")
            << int(IPP_OP_SEND_DOCUMENT) << Answer::Http << int(HTTP_STATUS_SERVER_ERROR)
            << int(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
    }

    void faultStopsJob() {
        QFETCH(int, operation);
        QFETCH(Answer, answer);
        QFETCH(int, status);
        QFETCH(int, lastError);

        // Armed with no count or message. The first matching request of the job meets it.
        if (answer == Answer::Ipp)
            proxy_->answerIpp(ipp_op_t(operation), ipp_status_t(status));
        else
            proxy_->answerHttp(ipp_op_t(operation), http_status_t(status));
        const Submission failed = submit("beta", document(2));
        QVERIFY(!failed.sent);
        QCOMPARE(cupsLastError(), ipp_status_t(lastError));
        // The faulted operation never reached the server.
        QCOMPARE(countOf(proxy_->forwarded(), ipp_op_t(operation)), 0);
        // When the fault hit Send-Document, Create-Job had succeeded and left a job that is
        // cancelled here before the next submission.
        if (failed.job != 0)
            QVERIFY(cupsCancelJob2(CUPS_HTTP_DEFAULT, "beta", failed.job, 0) == IPP_STATUS_OK);

        // The next job goes through whole.
        const QByteArray sent = document(3);
        // This submission must arrive whole, which shows the fault no longer applies to these
        // operations.
        QVERIFY(submit("beta", sent).sent);
        QVERIFY(cups_->waitForJobs());
        QCOMPARE(cups_->output("beta"), sent);
    }

    // A request nobody answers fails once the client gives up, not before.
    void silenceEndsByClientTimeout_data() {
        QTest::addColumn<bool>("throughProxy");
        QTest::newRow("proxy quiet on CUPS-Get-Printers") << true;
        QTest::newRow("silent server") << false;
    }

    void silenceEndsByClientTimeout() {
        QFETCH(bool, throughProxy);
        // The proxy stays quiet in both rows. In the silent-server row the proxy is never
        // contacted, so its counts stay zero.
        SilentServer silent;
        proxy_->stayQuiet(IPP_OP_CUPS_GET_PRINTERS);
        http_t* http = impatientConnection(throughProxy ? proxy_->server() : silent.server());
        QVERIFY(http);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(listQueues(http).isEmpty());
        // At least the one-second timeout of impatientConnection, and far below the ten seconds
        // that would mean a hang.
        QCOMPARE_GE(clock.elapsed(), 1'000);
        QCOMPARE_LT(clock.elapsed(), 10'000);
        httpClose(http);
        // Through the proxy, the quiet request was received once and never forwarded.
        QCOMPARE(countOf(proxy_->received(), IPP_OP_CUPS_GET_PRINTERS), throughProxy ? 1 : 0);
        QVERIFY(proxy_->forwarded().empty());
    }

    void closedServerRefuses() {
        const CupsServerScope closed(testsupport::closedServer());
        QVERIFY(listQueues().isEmpty());
        // A refused connection fails at once with service-unavailable.
        QCOMPARE(cupsLastError(), IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
    }

private:
    // Shared by all tests, while proxy_ and scope_ are rebuilt for each one.
    std::unique_ptr<PrivateCups> cups_;
    std::unique_ptr<IppFaultProxy> proxy_;
    std::unique_ptr<CupsServerScope> scope_;
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(IppFaultProxyTest)
#include "test_ipp_fault_proxy.moc"
