#include "area_check.h"
#include "job_probe.h"
#include "pdf_probe.h"
#include "picture_maker.h"
#include "platform/cups/cups_printer_services.h"
#include "platform/runtime_error.h"
#include "printer_lookup.h"
#include "tests/support/private_cups.h"
#include "tests/support/recorder/call_recorder.h"

#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using platform::ErrorNumber;
using platform::Picture;
using platform::PrinterRef;
using platform::RuntimeError;
using testsupport::PrivateCups;

namespace {} // namespace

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
        // Landscape goes on the upright sheet turned a quarter clockwise: the
        // page's top-left corner at the printable area's top-right, its width
        // running down the sheet.
        QTest::newRow("landscape, at the corner")
            << 2 << QRectF(0, 0, 2880, 1440) << QSizeF(595, 842) << QRectF(505, 36, 72, 144);
        QTest::newRow("landscape, inside") << 2 << QRectF(2000, 1000, 6000, 4000)
                                           << QSizeF(595, 842) << QRectF(327, 136, 200, 300);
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
        verifyNear(pdfprobe::markedArea(pdf), expected);
    }

    // A queue whose PDF goes through CUPS's pdftopdf, on an A4 sheet with the
    // margins 54 pt left, 36 pt right, 18 pt top and 90 pt bottom: a drawing
    // over the whole printable area of the page, in either orientation, covers
    // the sheet's printable area exactly, whichever way the PPD says the
    // printer turns landscape pages.
    void wholePrintableAreaIsTheSheets_data() {
        QTest::addColumn<QString>("landscapeOrientation");
        QTest::addColumn<int>("orientation");

        for (const char* turn : {"Plus90", "Minus90", "Any"}) {
            QTest::addRow("portrait, %s", turn) << turn << 1;
            QTest::addRow("landscape, %s", turn) << turn << 2;
        }
    }

    void wholePrintableAreaIsTheSheets() {
        QFETCH(QString, landscapeOrientation);
        QFETCH(int, orientation);

        const QString queue =
            QStringLiteral("Uneven%1%2").arg(orientation).arg(landscapeOrientation);
        cups_->addQueue(queue, "uneven.ppd", {{"LANDSCAPE", landscapeOrientation}});
        QImage black(40, 30, QImage::Format_RGB32);
        black.fill(Qt::black);
        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, queue.toStdString());
        printer->SetOrientation(static_cast<std::int16_t>(orientation));
        printer->DrawPicture(pictureOf(black, "black"), 0, 0, printer->GetPrintableWidth(),
                             printer->GetPrintableHeight());
        printer->EndDocument();
        QVERIFY(cups_->waitForJobs());

        const QByteArray pdf = cups_->output(queue);
        QCOMPARE(pdfprobe::pageInfo(pdf).pageSize, QSizeF(595, 842));
        verifyNear(pdfprobe::markedArea(pdf), QRectF(QPointF(54, 18), QPointF(559, 752)));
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
