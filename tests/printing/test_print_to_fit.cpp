/*
 * Checks PrintPictureToFitPage. It walks the printers for the first one whose device name equals
 * the text of Combo1's current entry and makes it current. It picks portrait or landscape from the
 * picture's shape, then draws the picture at the left edge at the largest size that fits the
 * printable area, centred down the page, and ends the document. Lengths go through the printer's
 * scale-unit conversions, one per direction, and every printer operation fetches the current
 * printer again. Injected failures and arithmetic failures must stop the routine at the step where
 * they occur.
 */
#include "printing_fixture.h"

#include "platform/scale_units.h"

#include <QSize>
#include <QSizeF>
#include <QTest>

#include <cmath>

namespace {

const platform::Picture kPhotograph(nullptr, 32808, 42333, "photograph");

// Lengths are compared as printed to two decimals.
bool sameToCents(double actual, double expected) {
    // Both values are rounded to whole hundredths. For example, 836.554 and 836.55 both become
    // 83655 and compare equal.
    return std::llround(actual * 100) == std::llround(expected * 100);
}

// Keeps only the recorded conversions, in call order, so the tests can check which direction is
// converted when.
QStringList conversions(const testsupport::CallRecorder& recorder) {
    QStringList found;
    for (const std::string& call : recorder.calls()) {
        if (call.starts_with("Convert"))
            found << QString::fromStdString(call);
    }
    return found;
}

} // namespace

class PrintToFitTest : public QObject {
    Q_OBJECT

private slots:
    void drawsLargestFittingSizeAtLeftEdgeCentred_data() {
        QTest::addColumn<QSizeF>("printable"); // portrait, in scale units
        QTest::addColumn<int>("unit");
        QTest::addColumn<QSize>("picture"); // HIMETRIC
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("fittedToWidth");
        QTest::addColumn<QSizeF>("printSize");
        QTest::addColumn<double>("top");

        // Letter's printable area in twips. With the photograph, a width of 11225 gives 11225 x
        // 42333 / 32808 = 14483.90 down, which leaves (16157 - 14483.90) / 2 = 836.55 above it.
        const QSizeF letter(11225, 16157);
        const QSize photograph(32808, 42333);
        const int twips = platform::kTwips;
        QTest::newRow("tall photograph fitted to the width")
            << letter << twips << photograph << 1 << true << QSizeF(11225.00, 14483.90) << 836.55;
        // The page ratio here is 15000 / 12000 = 1.25, below the picture's 1.29, so the height
        // limits the size: 15000 x 32808 / 42333 = 11624.97 across, with a top of 0.
        QTest::newRow("tall photograph fitted to the height")
            << QSizeF(12000, 15000) << twips << photograph << 1 << false
            << QSizeF(11624.97, 15000.00) << 0.0;
        // A square picture is not wider than tall, so it stays portrait (1). Its 11225 side leaves
        // (16157 - 11225) / 2 = 2466 above.
        QTest::newRow("square picture prints portrait")
            << letter << twips << QSize(1000, 1000) << 1 << true << QSizeF(11225.00, 11225.00)
            << 2466.0;
        // One unit wider turns the page (2). The picture is then drawn 11225 high and 11225 x 1001
        // / 1000 = 11236.22 wide, limited by the height.
        QTest::newRow("one unit wider prints landscape")
            << letter << twips << QSize(1001, 1000) << 2 << false << QSizeF(11236.22, 11225.00)
            << 0.0;
        // Both ratios are exactly 2, and the tie is fitted to the width.
        QTest::newRow("equal ratios fit to the width")
            << QSizeF(1440, 2880) << twips << QSize(2540, 5080) << 1 << true << QSizeF(1440, 2880)
            << 0.0;
        // A zero-wide picture is fitted to the height and drawn 0 wide over the full 16157.
        QTest::newRow("zero width is drawn zero wide")
            << letter << twips << QSize(0, 42333) << 1 << false << QSizeF(0, 16157) << 0.0;
        // 600 device pixels to the inch across, 300 down: each length goes
        // through the conversion of its own direction.
        QTest::newRow("device pixels of unequal resolutions")
            << QSizeF(4800, 3300) << int(platform::kPixels) << photograph << 1 << true
            << QSizeF(4800.00, 3096.78) << 101.61;
    }
    void drawsLargestFittingSizeAtLeftEdgeCentred() {
        QFETCH(QSizeF, printable);
        QFETCH(int, unit);
        QFETCH(QSize, picture);
        QFETCH(int, orientation);
        QFETCH(bool, fittedToWidth);
        QFETCH(QSizeF, printSize);
        QFETCH(double, top);
        PrintingFixture f;
        auto& printer =
            f.printers.addPrinter("P", float(printable.width()), float(printable.height()));
        printer.setScaleUnit(static_cast<std::int16_t>(unit));
        // In the device-pixel row, 4800 across at 600 per inch is 8 inches and 3300 down at 300
        // per inch is 11 inches. At 8 inches wide the photograph is 10.32 inches tall, which is
        // 3096.78 pixels at 300, leaving (3300 - 3096.78) / 2 = 101.61 above.
        printer.setDeviceResolution(600, 300);
        // P is the only printer and its entry is current, so the walk picks it.
        f.listEntries({"P"}, 0);
        const platform::Picture pic(nullptr, picture.width(), picture.height(), "pic");

        f.form.PrintPictureToFitPage(pic);

        QCOMPARE(printer.orientation(), orientation);
        QCOMPARE(printer.jobs().size(), std::size_t(1));
        QCOMPARE(printer.jobs()[0].draws.size(), std::size_t(1));
        const platform::fake::DrawCall& drawn = printer.jobs()[0].draws[0];
        QVERIFY(drawn.picture.sharesPixelsWith(pic));
        QCOMPARE(drawn.x, 0.0f);
        QVERIFY2(sameToCents(drawn.y, top), qPrintable(QString::number(drawn.y, 'f', 4)));
        QVERIFY2(sameToCents(drawn.width, printSize.width()),
                 qPrintable(QString::number(drawn.width, 'f', 4)));
        QVERIFY2(sameToCents(drawn.height, printSize.height()),
                 qPrintable(QString::number(drawn.height, 'f', 4)));
        // The fitted side is converted first; each direction by its own conversion.
        const QStringList widthFirst{"ConvertHorizontal P", "ConvertVertical P",
                                     "ConvertHorizontal P", "ConvertVertical P"};
        const QStringList heightFirst{"ConvertHorizontal P", "ConvertVertical P",
                                      "ConvertVertical P", "ConvertHorizontal P"};
        QCOMPARE(conversions(f.recorder), fittedToWidth ? widthFirst : heightFirst);
    }

    void choosesFirstPrinterNamedByCurrentEntry_data() {
        QTest::addColumn<QByteArrayList>("installed");
        QTest::addColumn<QByteArrayList>("entries");
        QTest::addColumn<int>("currentEntry");
        QTest::addColumn<int>("currentBefore");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("namesRead");

        const QByteArrayList abc{"A", "B", "C"};
        // namesRead is 2 when B, the second printer, matches, and 3 when all of A, B and C are
        // read without a match.
        QTest::newRow("entry names a printer") << abc << abc << 1 << 0 << 1 << 2;
        QTest::newRow("first of two equal names")
            << QByteArrayList{"A", "B", "B"} << QByteArrayList{"B"} << 0 << 0 << 1 << 2;
        // currentBefore makes C current first. An unmatched entry leaves C current, so C alone
        // gets the job.
        QTest::newRow("entry naming no printer leaves the current one")
            << abc << QByteArrayList{"X"} << 0 << 2 << 2 << 3;
        QTest::newRow("letter case counts") << abc << QByteArrayList{"c"} << 0 << 0 << 0 << 3;
        // Current entry -1 matches no printer, so C again keeps the job.
        QTest::newRow("no current entry leaves the current one") << abc << abc << -1 << 2 << 2 << 3;
    }
    void choosesFirstPrinterNamedByCurrentEntry() {
        QFETCH(QByteArrayList, installed);
        QFETCH(QByteArrayList, entries);
        QFETCH(int, currentEntry);
        QFETCH(int, currentBefore);
        QFETCH(int, chosen);
        QFETCH(int, namesRead);
        PrintingFixture f;
        f.install(installed);
        f.printers.makeCurrent(std::size_t(currentBefore));
        f.listEntries(entries, currentEntry);

        f.form.PrintPictureToFitPage(kPhotograph);

        QCOMPARE(f.printers.current(), &f.printers.printer(std::size_t(chosen)));
        for (std::size_t i = 0; i < f.printers.printerCount(); ++i)
            QCOMPARE(f.printers.printer(i).jobs().size(), std::size_t(i == std::size_t(chosen)));
        // The walk is left at the first equal name.
        QCOMPARE(f.recorder.linesOf("GetDeviceName").size(), std::size_t(namesRead));
    }

    // With no current entry, the text of entry -1 is asked once for each of the three printers the
    // walk reads, and it is never cached.
    void asksTextOfNoEntryOncePerPrinter() {
        PrintingFixture f;
        f.install({"A", "B", "C"});
        f.listEntries({"A", "B", "C"}, -1);

        f.form.PrintPictureToFitPage(kPhotograph);

        const QString noEntry = "EntryText Combo1 -1";
        QCOMPARE(qStrings(f.recorder.linesOf("EntryText")),
                 QStringList({noEntry, noEntry, noEntry}));
    }

    void fetchesCurrentPrinterForEveryOperationInOrder() {
        PrintingFixture f;
        f.install({"A", "B"});
        f.listEntries({"A", "B"}, 1);

        f.form.PrintPictureToFitPage(kPhotograph);

        // The walk reads the current index and entry text again before each printer's name. After
        // choosing B, the picture's size is read for the orientation without touching the printer.
        QStringList expected{
            "EnumeratePrinters",      "Next A",
            "GetCurrentIndex Combo1", "EntryText Combo1",
            "GetDeviceName A",        "Next B",
            "GetCurrentIndex Combo1", "EntryText Combo1",
            "GetDeviceName B",        "SetCurrentPrinter B",
            "Height photograph",      "Width photograph",
        };
        // Each printer operation is preceded by its own GetCurrentPrinter, while the picture's
        // Width and Height are not. GetScaleUnit precedes every conversion.
        for (const char* operation :
             {"SetOrientation", "Width", "Height", "GetPrintableWidth", "GetScaleUnit",
              "ConvertHorizontal", "GetPrintableHeight", "GetScaleUnit", "ConvertVertical",
              "GetScaleUnit", "ConvertHorizontal", "GetScaleUnit", "ConvertVertical", "DrawPicture",
              "EndDocument"}) {
            const QString name(operation);
            if (name == "Width" || name == "Height") {
                expected << name + " photograph";
                continue;
            }
            expected << "GetCurrentPrinter B" << name + " B";
        }
        QCOMPARE(qStrings(f.recorder.calls()), expected);
    }

    void failureStopsAtFailingStepKeepingWhatWasDone_data() {
        QTest::addColumn<QSizeF>("printable");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("failAt"); // an operation of the printer, or none
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("lastCall");
        QTest::addColumn<int>("orientation");

        using platform::ErrorNumber;
        const QSizeF letter(11225, 16157);
        const QSize photograph(32808, 42333);
        const int divisionByZero = int(ErrorNumber::DivisionByZero);
        const int overflow = int(ErrorNumber::Overflow);
        const int printerError = int(ErrorNumber::PrinterError);
        // The picture's Height and Width are read once to choose the orientation and then read
        // again for its ratio. 1000 x 0 is wider than tall, so landscape (2) is already set when
        // the second Height read leads to a division by zero.
        QTest::newRow("zero height fails at the picture ratio")
            << letter << QSize(1000, 0) << QString() << divisionByZero << "Height pic" << 2;
        // 0 by 0 is not wider than tall, so it stays portrait, and its 0 / 0 ratio is expected as
        // Overflow rather than DivisionByZero.
        QTest::newRow("zero by zero picture fails at the picture ratio")
            << letter << QSize(0, 0) << QString() << overflow << "Height pic" << 1;
        // A zero printable height fails right after its vertical conversion, when the page ratio
        // is formed.
        QTest::newRow("zero printable height fails at the page ratio")
            << QSizeF(11225, 0) << photograph << QString() << divisionByZero << "ConvertVertical P"
            << 1;
        QTest::newRow("zero printable width and zero-width picture fail at the fit")
            << QSizeF(0, 16157) << QSize(0, 42333) << QString() << overflow << "ConvertHorizontal P"
            << 1;
        QTest::newRow("failing orientation")
            << letter << photograph << "SetOrientation" << printerError << "SetOrientation P" << 1;
        // The 42333 x 32808 picture turns the page to landscape before DrawPicture fails. No
        // EndDocument follows, so P has neither a drawing nor a job.
        QTest::newRow("failing drawing ends no document")
            << letter << QSize(42333, 32808) << "DrawPicture" << printerError << "DrawPicture P"
            << 2;
    }
    void failureStopsAtFailingStepKeepingWhatWasDone() {
        QFETCH(QSizeF, printable);
        QFETCH(QSize, picture);
        QFETCH(QString, failAt);
        QFETCH(int, error);
        QFETCH(QString, lastCall);
        QFETCH(int, orientation);
        PrintingFixture f;
        // A comes first, so P is reached only by walking past it. P still ends up current in every
        // row, because it is chosen before any failing step.
        f.printers.addPrinter("A");
        auto& printer =
            f.printers.addPrinter("P", float(printable.width()), float(printable.height()));
        f.listEntries({"P"}, 0);
        // Rows that name no operation fail only through their arithmetic.
        if (!failAt.isEmpty())
            f.recorder.failAt(failAt.toStdString(), "P", 1, platform::ErrorNumber::PrinterError);
        const platform::Picture pic(nullptr, picture.width(), picture.height(), "pic");

        QCOMPARE(errorNumberOf([&] { f.form.PrintPictureToFitPage(pic); }), error);

        QCOMPARE(QString::fromStdString(f.recorder.calls().back()), lastCall);
        QCOMPARE(f.printers.current(), &printer);
        QCOMPARE(printer.orientation(), orientation);
        QVERIFY(printer.draws().empty());
        QVERIFY(printer.jobs().empty());
    }

    void withNoPrinterInstalledPrintsOnNoPrinterAndFails() {
        PrintingFixture f;
        f.listEntries({}, -1);

        QCOMPARE(errorNumberOf([&] { f.form.PrintPictureToFitPage(kPhotograph); }),
                 int(platform::ErrorNumber::PrinterError));

        // With no printer, the walk ends at once and the picture is measured. Then SetOrientation,
        // asked of a current printer that has no name, raises PrinterError.
        QCOMPARE(qStrings(f.recorder.calls()),
                 QStringList({"EnumeratePrinters", "Next", "Height photograph", "Width photograph",
                              "GetCurrentPrinter", "SetOrientation"}));
    }
};

QTEST_APPLESS_MAIN(PrintToFitTest)
#include "test_print_to_fit.moc"
