/*
 * Tests the CUPS printer services against a private CUPS server: listing queues, choosing the
 * current printer from the server default and the PRINTER and LPDEST variables, the printable area
 * in twips by orientation, unit conversions, and errors when a queue goes or none exists. Most
 * tests share the server made in initTestCase with three queues. currentPrinterBeforeAnyChoice and
 * noPrinterInstalled each make a PrivateCups of their own inside the test. cleanup clears both
 * variables after every test.
 */
#include "platform/cups/cups_printer_services.h"
#include "platform/runtime_error.h"
#include "platform/scale_units.h"
#include "printer_lookup.h"
#include "tests/support/private_cups.h"

#include <QTest>

#include <memory>
#include <optional>

using platform::ErrorNumber;
using platform::PrinterRef;
using platform::RuntimeError;
using testsupport::PrivateCups;

namespace {

// Walks the printers once, in the order the walk hands them out, collecting their device names.
QStringList deviceNames(platform::PrinterServices& services) {
    QStringList names;
    const auto walk = services.EnumeratePrinters();
    while (const PrinterRef printer = walk->Next())
        names.append(QString::fromStdString(printer->GetDeviceName()));
    return names;
}

} // namespace

// Printer services over a private CUPS server with three queues, added out of
// order; the PPD's A4 sheet has 18 pt margins left and right, 36 pt top and
// bottom, and 300 x 600 dpi.
class CupsPrintersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        cups_ = std::make_unique<PrivateCups>();
        // Added as charlie, Alpha, Beta, while the listing test expects Alpha, Beta, charlie, so
        // the walk's order is not the order of adding.
        for (const char* name : {"charlie", "Alpha", "Beta"})
            cups_->addQueue(name);
    }

    void cleanupTestCase() { cups_.reset(); }

    void cleanup() {
        // Rows of currentPrinterBeforeAnyChoice set these; unsetting them after every test keeps
        // them from reaching later tests.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }

    void listsEveryQueueOnceInCupsOrder() {
        const auto services = platform::makeCupsPrinterServices();
        const QStringList expected{"Alpha", "Beta", "charlie"};
        QCOMPARE(deviceNames(*services), expected);
        // A second walk from the same services gives the same names, so a walk does not use up the
        // list.
        QCOMPARE(deviceNames(*services), expected);
    }

    void walkStaysAtItsEnd() {
        const auto services = platform::makeCupsPrinterServices();
        const auto walk = services->EnumeratePrinters();
        while (walk->Next()) {
        }
        // Once Next has returned null it keeps returning null.
        QCOMPARE(walk->Next(), nullptr);
    }

    void printersOutliveTheirWalk() {
        const auto services = platform::makeCupsPrinterServices();
        PrinterRef printer;
        {
            const auto walk = services->EnumeratePrinters();
            printer = walk->Next();
        }
        // 11180 twips is A4's 595 pt less two 18 pt margins, 559 pt, times 20.
        QCOMPARE(printer->GetDeviceName(), "Alpha");
        QCOMPARE(printer->GetPrintableWidth(), 11180.0f);
    }

    // Each row starts a server of its own, as a server's default cannot be unset.
    void currentPrinterBeforeAnyChoice_data() {
        // A null QByteArray() leaves that variable unset, and an empty serverDefault leaves the
        // server without a default.
        QTest::addColumn<QString>("serverDefault");
        QTest::addColumn<QByteArray>("printerVariable");
        QTest::addColumn<QByteArray>("lpdestVariable");
        QTest::addColumn<QString>("expected");

        QTest::newRow("server default") << "Beta" << QByteArray() << QByteArray() << "Beta";
        // Without a default there is nothing to print on until one is chosen.
        QTest::newRow("no default: none") << "" << QByteArray() << QByteArray() << "";
        QTest::newRow("PRINTER over the server")
            << "Beta" << QByteArray("charlie") << QByteArray() << "charlie";
        // With both set, LPDEST wins: Alpha rather than charlie.
        QTest::newRow("LPDEST over PRINTER")
            << "Beta" << QByteArray("charlie") << QByteArray("Alpha") << "Alpha";
        // The name is matched regardless of case, and the queue's own spelling comes back.
        QTest::newRow("PRINTER in other letter case")
            << "" << QByteArray("CHARLIE") << QByteArray() << "charlie";
        // A variable naming no queue gives no current printer, not the server default Beta.
        QTest::newRow("PRINTER names a missing queue")
            << "Beta" << QByteArray("gone") << QByteArray() << "";
    }

    void currentPrinterBeforeAnyChoice() {
        QFETCH(QString, serverDefault);
        QFETCH(QByteArray, printerVariable);
        QFETCH(QByteArray, lpdestVariable);
        QFETCH(QString, expected);

        PrivateCups cups;
        for (const char* name : {"Alpha", "Beta", "charlie"})
            cups.addQueue(name);
        if (!serverDefault.isEmpty())
            cups.setDefault(serverDefault);
        if (!printerVariable.isNull())
            qputenv("PRINTER", printerVariable);
        if (!lpdestVariable.isNull())
            qputenv("LPDEST", lpdestVariable);

        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef current = services->GetCurrentPrinter();
        QCOMPARE(QString::fromStdString(current->GetDeviceName()), expected);
        // Even with no printer the services return a printer object with an empty name; its first
        // operation must raise a PrinterError saying there is no default printer.
        if (expected.isEmpty()) {
            try {
                current->SetOrientation(1);
                QFAIL("printing went on without a printer");
            } catch (const RuntimeError& error) {
                QCOMPARE(error.number(), ErrorNumber::PrinterError);
                QVERIFY(QString::fromStdString(error.description()).contains("no default printer"));
            }
        }
    }

    void chosenPrinterStaysCurrent() {
        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef chosen = printerNamed(*services, "charlie");
        services->SetCurrentPrinter(chosen);
        // GetCurrentPrinter returns a ref equal to the one chosen, and the landscape set on it
        // shows through, as 15400 twips across.
        QCOMPARE(services->GetCurrentPrinter(), chosen);
        chosen->SetOrientation(2);
        QCOMPARE(services->GetCurrentPrinter()->GetPrintableWidth(), 15400.0f);
    }

    void orientationTurnsThePrintableArea_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");

        // A4 is 595 x 842 pt; 20 twips to the point.
        QTest::newRow("portrait") << 1 << 11180.0f << 15400.0f;
        // Landscape swaps the two, 842 less 72 pt being 770 pt, 15400 twips.
        QTest::newRow("landscape") << 2 << 15400.0f << 11180.0f;
    }

    void orientationTurnsThePrintableArea() {
        QFETCH(int, orientation);
        QFETCH(float, width);
        QFETCH(float, height);

        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, "Beta");
        // Landscape first, so the portrait row shows a switch back rather than a starting value.
        printer->SetOrientation(2);
        printer->SetOrientation(static_cast<std::int16_t>(orientation));
        QCOMPARE(printer->GetScaleUnit(), platform::kTwips);
        QCOMPARE(printer->GetPrintableWidth(), width);
        QCOMPARE(printer->GetPrintableHeight(), height);
    }

    void otherOrientationsAreRejected_data() {
        QTest::addColumn<int>("orientation");
        QTest::newRow("0") << 0;
        QTest::newRow("3") << 3;
        QTest::newRow("-1") << -1;
    }

    void otherOrientationsAreRejected() {
        QFETCH(int, orientation);
        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, "Beta");
        // Landscape before the bad call, so the width check below tells a rejected value from a
        // reset to portrait.
        printer->SetOrientation(2);
        const auto error =
            errorOf([&] { printer->SetOrientation(static_cast<std::int16_t>(orientation)); });
        QVERIFY(error);
        QCOMPARE(error->number(), ErrorNumber::InvalidProcedureCall);
        QCOMPARE(printer->GetPrintableWidth(), 15400.0f); // still landscape
    }

    void conversions_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<float>("length");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<float>("expected");

        using namespace platform;
        // By the row names unit 1 is twips, 3 device pixels and 8 HIMETRIC, hundredths of a
        // millimetre; 1440 twips is an inch, 2540 HIMETRIC.
        QTest::newRow("twips to HIMETRIC") << 1 << true << 1440.0f << 1 << 8 << 2540.0f;
        QTest::newRow("HIMETRIC to twips") << 1 << false << 2540.0f << 8 << 1 << 1440.0f;
        // 11225 × 2540 / 1440 = 19799.652 when compared as a float.
        QTest::newRow("worked example width") << 1 << true << 11225.0f << 1 << 8 << 19799.652f;
        QTest::newRow("portrait across: 300 dpi") << 1 << true << 1440.0f << 1 << 3 << 300.0f;
        QTest::newRow("portrait down: 600 dpi") << 1 << false << 1440.0f << 1 << 3 << 600.0f;
        // Device pixels follow the 300 x 600 dpi sheet: an inch across is 300 in portrait, and in
        // landscape the axes swap so across is 600.
        QTest::newRow("landscape across: 600 dpi") << 2 << true << 1440.0f << 1 << 3 << 600.0f;
        QTest::newRow("landscape down: 300 dpi") << 2 << false << 1440.0f << 1 << 3 << 300.0f;
        QTest::newRow("device pixels to HIMETRIC") << 1 << true << 300.0f << 3 << 8 << 2540.0f;
    }

    void conversions() {
        QFETCH(int, orientation);
        QFETCH(bool, horizontal);
        QFETCH(float, length);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(float, expected);

        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, "Alpha");
        printer->SetOrientation(static_cast<std::int16_t>(orientation));
        const float result = horizontal ? printer->ConvertHorizontal(length, from, to)
                                        : printer->ConvertVertical(length, from, to);
        QCOMPARE(result, expected);
    }

    void unknownUnitIsRejected() {
        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, "Alpha");
        // Unit 4 is in no conversion row; it must raise InvalidProcedureCall.
        const auto error = errorOf([&] { printer->ConvertHorizontal(1, 4, 8); });
        QVERIFY(error);
        QCOMPARE(error->number(), ErrorNumber::InvalidProcedureCall);
    }

    void queueRemovedAfterTheWalk() {
        cups_->addQueue("Temporary");
        const auto services = platform::makeCupsPrinterServices();
        const PrinterRef printer = printerNamed(*services, "Temporary");
        // The ref was found before the queue went; its next query must fail as a PrinterError
        // naming the queue.
        cups_->removeQueue("Temporary");
        const auto error = errorOf([&] { printer->GetPrintableWidth(); });
        QVERIFY(error);
        QCOMPARE(error->number(), ErrorNumber::PrinterError);
        QVERIFY2(QString::fromStdString(error->description()).contains("Temporary"), error->what());
    }

    void noPrinterInstalled() {
        PrivateCups empty;
        const auto services = platform::makeCupsPrinterServices();
        QCOMPARE(deviceNames(*services), QStringList());

        // GetCurrentPrinter still returns a non-null printer with an empty name, and each
        // operation below must raise the same PrinterError.
        const PrinterRef printer = services->GetCurrentPrinter();
        QVERIFY(printer);
        QCOMPARE(printer->GetDeviceName(), "");
        const std::function<void()> operations[] = {
            [&] { printer->SetOrientation(1); },    [&] { printer->GetPrintableWidth(); },
            [&] { printer->GetPrintableHeight(); }, [&] { printer->DrawPicture({}, 0, 0, 1, 1); },
            [&] { printer->EndDocument(); },
        };
        for (const auto& operation : operations) {
            const auto error = errorOf(operation);
            QVERIFY(error);
            QCOMPARE(error->number(), ErrorNumber::PrinterError);
            QCOMPARE(error->description(), "No printer is installed");
        }
    }

private:
    // The shared server from initTestCase; queueRemovedAfterTheWalk adds and removes Temporary on
    // it.
    std::unique_ptr<PrivateCups> cups_;
};

QTEST_GUILESS_MAIN(CupsPrintersTest)
#include "test_cups_printers.moc"
