#include "area_check.h"
#include "job_probe.h"
#include "pdf_probe.h"
#include "picture_maker.h"
#include "platform/cups/cups_printer_services.h"
#include "platform/runtime_error.h"
#include "printer_lookup.h"
#include "tests/support/private_cups.h"

#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using platform::ErrorNumber;
using platform::PrinterRef;
using platform::RuntimeError;
using testsupport::PrivateCups;

namespace {

// Draws a black picture over the whole printable area and ends the document.
void coverPrintableArea(platform::Printer& printer, int orientation) {
    QImage black(40, 30, QImage::Format_RGB32);
    black.fill(Qt::black);
    printer.SetOrientation(static_cast<std::int16_t>(orientation));
    printer.DrawPicture(pictureOf(black, "black"), 0, 0, printer.GetPrintableWidth(),
                        printer.GetPrintableHeight());
    printer.EndDocument();
}

} // namespace

// A class of CUPS queues as the printer. Its members print on the same A4
// sheet with different margins: an even one (18 pt left and right, 36 pt top
// and bottom) and an uneven one (54 pt left, 36 pt right, 18 pt top, 90 pt
// bottom). The class's printable area is the one both can print: 54 pt left,
// 36 pt right, 36 pt top and 90 pt bottom, 505 x 716 pt.
class CupsClassTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateCups> cups_;

    // A class `name` of an even and an uneven queue, which are named after it.
    void addClassOfTwo(const QString& name) {
        cups_->addQueue(name + "Even");
        cups_->addQueue(name + "Uneven", "uneven.ppd", {{"LANDSCAPE", "Minus90"}});
        cups_->addClass(name, {name + "Even", name + "Uneven"});
    }

private slots:
    void init() { cups_ = std::make_unique<PrivateCups>(); }
    void cleanup() { cups_.reset(); }

    void printableAreaIsOneEveryMemberCanPrint_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<float>("width"); // twips
        QTest::addColumn<float>("height");

        QTest::newRow("portrait") << 1 << 10100.0f << 14320.0f;
        QTest::newRow("landscape") << 2 << 14320.0f << 10100.0f;
    }

    void printableAreaIsOneEveryMemberCanPrint() {
        QFETCH(int, orientation);
        QFETCH(float, width);
        QFETCH(float, height);

        addClassOfTwo("Studio");
        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, "Studio");
        printer->SetOrientation(static_cast<std::int16_t>(orientation));
        QCOMPARE(printer->GetPrintableWidth(), width);
        QCOMPARE(printer->GetPrintableHeight(), height);
    }

    // The job goes to one member, in colour, and what it draws over the whole
    // printable area stays inside both members' printable areas.
    void jobDrawsInsideEveryMembersPrintableArea_data() {
        QTest::addColumn<int>("orientation");
        QTest::newRow("portrait") << 1;
        QTest::newRow("landscape") << 2;
    }

    void jobDrawsInsideEveryMembersPrintableArea() {
        QFETCH(int, orientation);

        addClassOfTwo("Studio");
        const auto services = platform::makeCupsPrinterServices();
        coverPrintableArea(*printerNamed(*services, "Studio"), orientation);
        QVERIFY(cups_->waitForJobs());

        QCOMPARE(cups_->jobCount("Studio"), 1);
        const QByteArray even = cups_->output("StudioEven");
        const QByteArray pdf = even.isEmpty() ? cups_->output("StudioUneven") : even;
        QCOMPARE(pdfprobe::pageInfo(pdf).pageSize, QSizeF(595, 842));
        // Inside both members' printable areas, and all of what they share.
        verifyNear(pdfprobe::markedArea(pdf), QRectF(QPointF(54, 36), QPointF(559, 752)));
        QCOMPARE(lastJobAttribute("Studio", "print-color-mode"), "color");
    }

    // A job to the class is refused when it could only wait: the class stopped
    // or rejecting, or no member that could print it.
    void jobThatNoMemberCanPrintFails_data() {
        QTest::addColumn<QStringList>("stopped");
        QTest::addColumn<QStringList>("rejecting");
        QTest::addColumn<QString>("reason"); // empty: the job prints

        const QStringList none;
        QTest::newRow("class stopped") << QStringList{"Studio"} << none << "stopped";
        QTest::newRow("class rejecting") << none << QStringList{"Studio"} << "not accepting jobs";
        QTest::newRow("every member stopped")
            << QStringList{"StudioEven", "StudioUneven"} << none << "stopped";
        QTest::newRow("every member rejecting")
            << none << QStringList{"StudioEven", "StudioUneven"} << "not accepting jobs";
        QTest::newRow("one stopped, the other rejecting")
            << QStringList{"StudioEven"} << QStringList{"StudioUneven"} << "not accepting jobs";
        QTest::newRow("one member stopped") << QStringList{"StudioEven"} << none << "";
        QTest::newRow("one member rejecting") << none << QStringList{"StudioUneven"} << "";
    }

    void jobThatNoMemberCanPrintFails() {
        QFETCH(QStringList, stopped);
        QFETCH(QStringList, rejecting);
        QFETCH(QString, reason);

        addClassOfTwo("Studio");
        for (const QString& queue : stopped)
            cups_->stopQueue(queue);
        for (const QString& queue : rejecting)
            cups_->rejectJobs(queue);

        const auto services = platform::makeCupsPrinterServices();
        std::optional<RuntimeError> error;
        try {
            coverPrintableArea(*printerNamed(*services, "Studio"), 1);
        } catch (const RuntimeError& raised) {
            error = raised;
        }
        if (reason.isEmpty()) {
            QVERIFY2(!error, error ? error->what() : "");
            QVERIFY(cups_->waitForJobs());
            QCOMPARE(cups_->jobCount("Studio"), 1);
            return;
        }
        QVERIFY(error);
        QCOMPARE(error->number(), ErrorNumber::PrinterError);
        const QString description = QString::fromStdString(error->description());
        QVERIFY2(description.contains("Studio") && description.contains(reason), error->what());
        QCOMPARE(cups_->jobCount("Studio"), 0);
    }
};

QTEST_GUILESS_MAIN(CupsClassTest)
#include "test_cups_class.moc"
