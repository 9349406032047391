// Pressing Print in the running program, over a private CUPS server whose
// queues keep each document as sent: one exact page per press, on the chosen
// printer, and a run-time error whenever CUPS does not take the job.
#include "platform/qt/window_fonts.h"
#include "tests/platform/cups/pdf_probe.h"
#include "tests/printing/photograph_job.h"
#include "tests/support/cups_server_scope.h"
#include "tests/support/ipp_fault_proxy.h"
#include "tests/support/private_cups.h"
#include "tests/support/window/running_program.h"

#include <QTest>

#include <algorithm>

using platform::ErrorNumber;
using testsupport::IppFaultProxy;
using testsupport::PrivateCups;
using testsupport::RunningProgram;

namespace {

// Where anything but the white sheet shows, at two pixels to the point.
QRectF markedArea(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return QRectF(bounds.x() / 2.0, bounds.y() / 2.0, bounds.width() / 2.0, bounds.height() / 2.0);
}

// One A4 portrait page holding photograph `number` whole, losslessly, at the
// printable area's left edge, as wide as the printable area, centred vertically.
// The queues' printable area is 18 to 577 pt across and 36 to 806 pt down.
void verifyPhotographJob(const QByteArray& pdf, int number) {
    testsupport::verifyLosslessPhotographPage(pdf, number);
    QCOMPARE(pdfprobe::pageInfo(pdf).pageSize, QSizeF(595, 842));

    const QRectF area = markedArea(pdfprobe::renderFirstPage(pdf, 144));
    constexpr double tolerance = 1.0;
    QVERIFY2(qAbs(area.left() - 18) <= tolerance, qPrintable(QString::number(area.left())));
    QVERIFY2(qAbs(area.width() - 559) <= tolerance, qPrintable(QString::number(area.width())));
    const double above = area.top() - 36;
    const double below = 806 - area.bottom();
    QVERIFY2(above > 0 && qAbs(above - below) <= tolerance,
             qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
}

} // namespace

class PrintingEndToEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateCups> cups;

    void addQueues(const QStringList& names, const QString& defaultQueue) {
        for (const QString& name : names)
            cups->addQueue(name);
        if (!defaultQueue.isEmpty())
            cups->setDefault(defaultQueue);
    }

private slots:
    void initTestCase() { platform::installFontSubstitutions(); }
    void init() { cups = std::make_unique<PrivateCups>(); }
    void cleanup() { cups.reset(); }

    void printRightAfterStartUpPrintsPhotographOneOnTheDefault() {
        addQueues({"Atelier", "Kancelar", "Zasedacka"}, "Kancelar");
        RunningProgram program;
        QVERIFY(program.start());
        program.click("Command2");
        QVERIFY(cups->waitForJobs());

        QVERIFY(program.errors().empty());
        QCOMPARE(cups->jobCount("Kancelar"), 1);
        QCOMPARE(cups->jobCount("Atelier") + cups->jobCount("Zasedacka"), 0);
        verifyPhotographJob(cups->output("Kancelar"), 1);
        QCOMPARE(program.form().windowFlag(), -1);
    }

    void printsTheSelectedPhotographOnTheChosenPrinter() {
        addQueues({"Atelier", "Kancelar", "Zasedacka"}, "Kancelar");
        RunningProgram program;
        QVERIFY(program.start());
        program.click("Picture3");
        program.chooseEntry(2);
        QCOMPARE(program.list().currentText(), QStringLiteral("Zasedacka"));
        program.click("Command2");
        QVERIFY(cups->waitForJobs());

        QCOMPARE(cups->jobCount("Zasedacka"), 1);
        QCOMPARE(cups->jobCount("Kancelar"), 0);
        verifyPhotographJob(cups->output("Zasedacka"), 3);
        // The selection is as it was: Picture_print still holds photograph 3.
        QCOMPARE(program.box("Picture_print").heldPicture().name(),
                 std::string("Picture3_print.bmp"));
        QCOMPARE(program.box("Picture3").selectionMark(), 1);

        // Another entry chosen between two presses takes the second job.
        program.chooseEntry(0);
        program.click("Command2");
        QVERIFY(cups->waitForJobs());
        QCOMPARE(cups->jobCount("Atelier"), 1);
        QCOMPARE(cups->jobCount("Zasedacka"), 1);
        verifyPhotographJob(cups->output("Atelier"), 3);
    }

    // A class prints on whichever member takes the job, inside the margins of each.
    void printsOnAClassOfQueues() {
        addQueues({"Atelier", "Kancelar"}, "");
        cups->addClass("Tiskarny", {"Atelier", "Kancelar"});
        cups->setDefault("Tiskarny");
        RunningProgram program;
        QVERIFY(program.start());
        program.click("Command2");
        QVERIFY(cups->waitForJobs());

        QVERIFY(program.errors().empty());
        QCOMPARE(cups->jobCount("Tiskarny"), 1);
        const QByteArray atelier = cups->output("Atelier");
        verifyPhotographJob(atelier.isEmpty() ? cups->output("Kancelar") : atelier, 1);
    }

    void everyPressIsAJobOfItsOwn() {
        addQueues({"Atelier"}, "Atelier");
        RunningProgram program;
        QVERIFY(program.start());
        program.click("Picture2");
        program.click("Command2");
        QVERIFY(cups->waitForJobs());
        const QByteArray first = cups->output("Atelier");
        program.click("Command2");
        QVERIFY(cups->waitForJobs());
        QCOMPARE(cups->jobCount("Atelier"), 2);
        verifyPhotographJob(first, 2);
        verifyPhotographJob(cups->output("Atelier"), 2);
    }

    // A default whose name holds a comma is preselected nowhere, and Print with no
    // entry chosen goes to it, not to the queue named by the text before the comma.
    void defaultWhoseNameHoldsACommaIsNotMistakenForAnother() {
        addQueues({"P", "P,Q"}, "P,Q");
        RunningProgram program;
        QVERIFY(program.start());
        QCOMPARE(program.list().currentIndex(), -1);
        program.click("Command2");
        QVERIFY(cups->waitForJobs());

        QVERIFY(program.errors().empty());
        QCOMPARE(cups->jobCount("P"), 0);
        QCOMPARE(cups->jobCount("P,Q"), 1);
        verifyPhotographJob(cups->output("P,Q"), 1);
    }

    // The server fails the listing that Print walks: the photograph goes to no
    // printer at all, not to the default in place of the one chosen.
    void failedListingAtPrintPrintsNowhere_data() {
        QTest::addColumn<bool>("httpError");
        QTest::addColumn<QString>("cause");
        QTest::newRow("server-error-busy") << false << "server-error-busy";
        QTest::newRow("HTTP 500") << true << "Internal Server Error";
    }

    void failedListingAtPrintPrintsNowhere() {
        QFETCH(bool, httpError);
        QFETCH(QString, cause);
        addQueues({"A", "B", "C"}, "B");
        IppFaultProxy proxy(cups->server());
        const testsupport::CupsServerScope scope(proxy.server());
        RunningProgram program;
        QVERIFY(program.start());
        program.chooseEntry(2);

        if (httpError)
            proxy.answerHttp(IPP_OP_CUPS_GET_PRINTERS, HTTP_STATUS_SERVER_ERROR);
        else
            proxy.answerIpp(IPP_OP_CUPS_GET_PRINTERS, IPP_STATUS_ERROR_BUSY);
        proxy.clearRecord();
        program.click("Command2");
        QVERIFY(cups->waitForJobs());

        QCOMPARE(program.errors().size(), std::size_t{1});
        const QString description = QString::fromStdString(program.errors()[0].description());
        QVERIFY2(description.contains("print server " + proxy.server()) &&
                     description.contains(cause),
                 qPrintable(description));
        QVERIFY(program.ended());
        QVERIFY(!std::ranges::count(proxy.received(), IPP_OP_CREATE_JOB));
        for (const char* queue : {"A", "B", "C"})
            QCOMPARE(cups->jobCount(queue), 0);
    }

    void printingNowhereIsARunTimeError_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("description");
        QTest::newRow("stopped queue") << "stop"
                                       << "stopped";
        QTest::newRow("rejecting queue") << "reject"
                                         << "";
        QTest::newRow("server gone") << "server"
                                     << "print server SERVER: it does not answer";
        QTest::newRow("no printer installed") << "none"
                                              << "no printer";
    }
    void printingNowhereIsARunTimeError() {
        QFETCH(QString, fault);
        QFETCH(QString, description);
        description.replace("SERVER", cups->server());
        if (fault != "none")
            addQueues({"Atelier"}, fault == "nodefault" ? "" : "Atelier");
        RunningProgram program;
        QVERIFY(program.start());
        if (fault == "stop")
            cups->stopQueue("Atelier");
        else if (fault == "reject")
            cups->rejectJobs("Atelier");
        else if (fault == "server")
            cups->stop();

        program.click("Command2");
        QCOMPARE(program.errors().size(), std::size_t{1});
        QCOMPARE(program.errors()[0].number(), ErrorNumber::PrinterError);
        QVERIFY2(QString::fromStdString(program.errors()[0].description())
                     .contains(description, Qt::CaseInsensitive),
                 program.errors()[0].description().c_str());
        QVERIFY(program.ended());
        QVERIFY(cups->output("Atelier").isEmpty());
        if (fault != "server")
            QCOMPARE(cups->jobCount("Atelier"), 0);

        // Nothing more reaches a handler once the program has failed.
        program.click("Picture2");
        QCOMPARE(program.box("Picture2").selectionMark(), 0);
    }
};

QTEST_MAIN(PrintingEndToEnd)
#include "test_printing_end_to_end.moc"
