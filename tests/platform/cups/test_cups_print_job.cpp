#include "pdf_probe.h"
#include "picture_maker.h"
#include "platform/cups/cups_printer_services.h"
#include "platform/runtime_error.h"
#include "tests/support/private_cups.h"
#include "tests/support/recorder/call_recorder.h"

#include <QTest>

#include <cups/cups.h>

#include <functional>
#include <memory>
#include <optional>

using platform::ErrorNumber;
using platform::Picture;
using platform::PrinterRef;
using platform::RuntimeError;
using testsupport::PrivateCups;

namespace {

PrinterRef printerNamed(platform::PrinterServices& services, const std::string& name) {
    const auto walk = services.EnumeratePrinters();
    while (const PrinterRef printer = walk->Next()) {
        if (printer->GetDeviceName() == name)
            return printer;
    }
    throw std::runtime_error("no printer " + name);
}

// The value of a keyword attribute of the last job on `queue`.
QString lastJobAttribute(const QString& queue, const char* name) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    int id = 0;
    for (int i = 0; i < count; ++i)
        id = std::max(id, jobs[i].id);
    cupsFreeJobs(count, jobs);

    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/jobs/%d", id);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    const QString value = attribute ? ippGetString(attribute, 0, nullptr) : "";
    ippDelete(response);
    return value;
}

// The smallest rectangle holding every pixel that is not near white.
QRect inkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

// Drawing and ending a document on a queue of a private CUPS server whose PDF
// filter passes the job through, so the queue's output file is what was sent.
// The queues' A4 sheet has 18 pt margins left and right, 36 pt top and bottom,
// and grey as its default colour mode.
class CupsPrintJobTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { cups_ = std::make_unique<PrivateCups>(); }
    void cleanupTestCase() { cups_.reset(); }

    void pictureBecomesOnePageCarryingItLosslessly() {
        cups_->addQueue("Photo");
        const QImage image = noiseImage(310, 400);
        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, "Photo");
        printer->SetOrientation(1);
        // Drawn smaller than its pixels: the job must still carry every one.
        printer->DrawPicture(pictureOf(image, "noise"), 0, 875.95f, 1440, 1857.6);
        printer->EndDocument();
        QVERIFY(cups_->waitForJobs());

        QCOMPARE(cups_->jobCount("Photo"), 1);
        QCOMPARE(lastJobAttribute("Photo", "print-color-mode"), "color");
        const QByteArray pdf = cups_->output("Photo");
        const pdfprobe::PageInfo page = pdfprobe::pageInfo(pdf);
        QCOMPARE(page.pages, 1);
        QCOMPARE(page.pageSize, QSizeF(595, 842));

        const QList<pdfprobe::ImageInfo> list = pdfprobe::imageList(pdf);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].width, image.width());
        QCOMPARE(list[0].height, image.height());
        QCOMPARE(list[0].colour, "rgb");
        QCOMPARE(list[0].encoding, "image"); // Flate, not "jpeg"
        const QList<QImage> images = pdfprobe::images(pdf);
        QCOMPARE(images.size(), 1);
        QCOMPARE(images[0].convertToFormat(QImage::Format_RGB32), image);
    }

    void pictureStandsWhereDrawn_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QRectF>("drawn");    // twips from the printable area's top-left
        QTest::addColumn<QSizeF>("pageSize"); // points
        QTest::addColumn<QRectF>("expected"); // points on the page

        // Portrait: the printable area starts 18 pt from the left, 36 pt from the top.
        QTest::newRow("portrait, at the corner")
            << 1 << QRectF(0, 0, 2880, 1440) << QSizeF(595, 842) << QRectF(18, 36, 144, 72);
        QTest::newRow("portrait, inside")
            << 1 << QRectF(1440, 2880, 4000, 6000) << QSizeF(595, 842) << QRectF(90, 180, 200, 300);
        // Landscape turns the sheet: 36 pt from the left, 18 pt from the top.
        QTest::newRow("landscape, at the corner")
            << 2 << QRectF(0, 0, 2880, 1440) << QSizeF(842, 595) << QRectF(36, 18, 144, 72);
        QTest::newRow("landscape, inside")
            << 2 << QRectF(2000, 1000, 6000, 4000) << QSizeF(842, 595) << QRectF(136, 68, 300, 200);
    }

    void pictureStandsWhereDrawn() {
        QFETCH(int, orientation);
        QFETCH(QRectF, drawn);
        QFETCH(QSizeF, pageSize);
        QFETCH(QRectF, expected);

        const QString queue =
            QStringLiteral("Place%1").arg(QTest::currentDataTag()).remove(' ').remove(',');
        cups_->addQueue(queue);
        QImage black(40, 30, QImage::Format_RGB32);
        black.fill(Qt::black);
        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, queue.toStdString());
        printer->SetOrientation(static_cast<std::int16_t>(orientation));
        printer->DrawPicture(pictureOf(black, "black"), drawn.x(), drawn.y(), drawn.width(),
                             drawn.height());
        printer->EndDocument();
        QVERIFY(cups_->waitForJobs());

        const QByteArray pdf = cups_->output(queue);
        QCOMPARE(pdfprobe::pageInfo(pdf).pageSize, pageSize);
        constexpr int dotsPerInch = 144; // two pixels to the point
        const QRect ink = inkBounds(pdfprobe::renderFirstPage(pdf, dotsPerInch));
        const QRectF inPoints(ink.x() / 2.0, ink.y() / 2.0, ink.width() / 2.0, ink.height() / 2.0);
        const auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
        QVERIFY2(near(inPoints.left(), expected.left()) && near(inPoints.top(), expected.top()) &&
                     near(inPoints.right(), expected.right()) &&
                     near(inPoints.bottom(), expected.bottom()),
                 qPrintable(QStringLiteral("ink at %1,%2 %3x%4 pt")
                                .arg(inPoints.x())
                                .arg(inPoints.y())
                                .arg(inPoints.width())
                                .arg(inPoints.height())));
    }

    // Everything drawn since the last end is one job; an end with nothing drawn is none.
    void oneJobPerDocument_data() {
        QTest::addColumn<int>("drawings");
        QTest::addColumn<int>("jobs");
        QTest::newRow("nothing drawn") << 0 << 0;
        QTest::newRow("one drawing") << 1 << 1;
        QTest::newRow("two drawings") << 2 << 1;
    }

    void oneJobPerDocument() {
        QFETCH(int, drawings);
        QFETCH(int, jobs);

        const QString queue = QStringLiteral("Count%1").arg(drawings);
        cups_->addQueue(queue);
        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, queue.toStdString());
        const Picture picture = pictureOf(noiseImage(20, 10), "noise");
        for (int i = 0; i < drawings; ++i)
            printer->DrawPicture(picture, 0, 1440.0f * i, 1440, 720);
        printer->EndDocument();
        printer->EndDocument();
        QVERIFY(cups_->waitForJobs());

        QCOMPARE(cups_->jobCount(queue), jobs);
        if (jobs > 0) {
            const QByteArray pdf = cups_->output(queue);
            QCOMPARE(pdfprobe::pageInfo(pdf).pages, 1);
            QCOMPARE(pdfprobe::imageList(pdf).size(), drawings);
        }
    }

    // Tests elsewhere rely on every operation announcing itself before it acts.
    void operationsAnnounceThemselvesFirst() {
        cups_->addQueue("Watched");
        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, "Watched");
        testsupport::CallRecorder recorder;
        recorder.failAt("EndDocument", "Watched");

        services->SetCurrentPrinter(printer);
        printer->SetOrientation(2);
        printer->ConvertVertical(1440, 1, 8);
        printer->DrawPicture(pictureOf(noiseImage(20, 10), "noise"), 0, 720, 1440, 720.5);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, printer->EndDocument());

        const std::vector<std::string> expected{
            "SetCurrentPrinter Watched",
            "SetOrientation Watched 2",
            "ConvertVertical Watched 1440 1 8",
            "DrawPicture Watched noise 0 720 1440 720.5",
            "EndDocument Watched",
        };
        QCOMPARE(recorder.lines(), expected);
        QCOMPARE(cups_->jobCount("Watched"), 0);
    }

    // What goes wrong between the drawing and the end of the document.
    void jobThatCupsDoesNotTakeFails_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<std::function<void(PrivateCups&, const QString&)>>("breakage");
        QTest::addColumn<QString>("reason");

        QTest::newRow("stopped queue")
            << "Stopped"
            << std::function([](PrivateCups& cups, const QString& q) { cups.stopQueue(q); })
            << "stopped";
        QTest::newRow("rejecting queue")
            << "Rejecting"
            << std::function([](PrivateCups& cups, const QString& q) { cups.rejectJobs(q); })
            << "not accepting jobs";
        QTest::newRow("removed queue")
            << "Removed"
            << std::function([](PrivateCups& cups, const QString& q) { cups.removeQueue(q); })
            << "does not exist";
        QTest::newRow("stopped server")
            << "Unserved" << std::function([](PrivateCups& cups, const QString&) { cups.stop(); })
            << "does not answer";
    }

    void jobThatCupsDoesNotTakeFails() {
        QFETCH(QString, queue);
        QFETCH(std::function<void(PrivateCups&, const QString&)>, breakage);
        QFETCH(QString, reason);

        cups_->addQueue(queue);
        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, queue.toStdString());
        printer->DrawPicture(pictureOf(noiseImage(20, 10), "noise"), 0, 0, 1440, 720);
        breakage(*cups_, queue);

        std::optional<RuntimeError> error;
        try {
            printer->EndDocument();
        } catch (const RuntimeError& raised) {
            error = raised;
        }
        cups_->start();
        QVERIFY(error);
        QCOMPARE(error->number(), ErrorNumber::PrinterError);
        const QString description = QString::fromStdString(error->description());
        QVERIFY2(description.contains(queue) && description.contains(reason), error->what());

        QCOMPARE(cups_->jobCount(queue), 0);
        QVERIFY(!QFile::exists(cups_->outputPath(queue)));
    }

private:
    std::unique_ptr<PrivateCups> cups_;
};

QTEST_MAIN(CupsPrintJobTest)
#include "test_cups_print_job.moc"
