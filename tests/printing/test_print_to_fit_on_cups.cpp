// Printing a wide picture to fit the page with the program's own routine, on
// a queue of a private CUPS server whose PDF goes through CUPS's pdftopdf: the
// landscape page lands inside the sheet's printable area, filling it as the
// fit rule says, whichever way the queue's PPD turns landscape pages.
#include "gallery/form1.h"
#include "gallery/window_design.h"
#include "platform/cups/cups_printer_services.h"
#include "platform/fake/fake_profile.h"
#include "platform/fake/fake_window.h"
#include "tests/platform/cups/area_check.h"
#include "tests/platform/cups/pdf_probe.h"
#include "tests/platform/cups/picture_maker.h"
#include "tests/support/private_cups.h"

#include <QTest>

using testsupport::PrivateCups;

class PrintToFitOnCups : public QObject {
    Q_OBJECT

private slots:
    void widePictureFillsTheSheetsPrintableArea_data() {
        QTest::addColumn<QString>("landscapeOrientation");
        QTest::newRow("Plus90") << "Plus90";
        QTest::newRow("Minus90") << "Minus90";
        QTest::newRow("Any") << "Any";
    }

    // The queue's A4 sheet has the margins 54 pt left, 36 pt right, 18 pt top
    // and 90 pt bottom: a printable area 505 pt across and 734 pt down. The
    // 1600 x 1000 picture prints landscape, fitted to the turned page's width,
    // so it runs the whole 734 pt down the sheet and 734 / 1.6 = 458.75 pt
    // across it, centred there.
    void widePictureFillsTheSheetsPrintableArea() {
        QFETCH(QString, landscapeOrientation);

        PrivateCups cups;
        cups.addQueue("Wide", "uneven.ppd", {{"LANDSCAPE", landscapeOrientation}});
        platform::fake::FakeWindow window{gallery::form1Design()};
        const auto printers = platform::makeCupsPrinterServices();
        platform::fake::FakeProfile profile;
        gallery::Form1 form{window, *printers, profile};
        window.fakeDropDownList("Combo1").AddEntry("Wide");
        window.fakeDropDownList("Combo1").choose(0);

        const QImage image = noiseImage(1600, 1000);
        form.PrintPictureToFitPage(pictureOf(image, "wide"));
        QVERIFY(cups.waitForJobs());

        const QByteArray pdf = cups.output("Wide");
        QCOMPARE(pdfprobe::pageInfo(pdf).pageSize, QSizeF(595, 842));
        const QList<QImage> images = pdfprobe::images(pdf);
        QCOMPARE(images.size(), 1);
        QVERIFY(images[0].convertToFormat(QImage::Format_RGB32) == image);

        verifyNear(pdfprobe::markedArea(pdf), QRectF(QPointF(77.125, 18), QPointF(535.875, 752)));
    }
};

QTEST_GUILESS_MAIN(PrintToFitOnCups)
#include "test_print_to_fit_on_cups.moc"
