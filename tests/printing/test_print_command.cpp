/*
 * Checks Command2_Click. It sets Form1's window flag to -1, fetches the picture held by
 * Picture_print and prints it as one job on the printer chosen in Combo1. Failures injected on the
 * first call of an operation must surface as PrinterError, and everything done before the failing
 * call must be left in place.
 */
#include "printing_fixture.h"

#include <QTest>

namespace {

// The same picture is put into the box and looked for in the jobs; sharesPixelsWith ties each
// drawn picture back to it.
const platform::Picture kPhotograph(nullptr, 32808, 42333, "Picture3_print.bmp");

// Two printers, A chosen in the list, and photograph 3 selected.
struct PrintCommandFixture : PrintingFixture {
    PrintCommandFixture() {
        install({"A", "B"});
        window.fakePictureBox("Picture_print").hold(kPhotograph);
        // listEntries clears the recorder, so the recorded lines start with the click itself.
        listEntries({"A", "B"}, 0);
    }
    platform::fake::FakePrinter& printer(std::size_t index) { return printers.printer(index); }
};

} // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT

private slots:
    void setsFlagThenPrintsHeldPicture() {
        PrintCommandFixture f;

        f.form.Command2_Click();

        QCOMPARE(qStrings(f.recorder.lines()).mid(0, 3),
                 QStringList(
                     {"SetWindowFlag Form1 -1", "GetPicture Picture_print", "EnumeratePrinters"}));
        QCOMPARE(f.window.windowFlag(), -1);
        QCOMPARE(f.printer(0).jobs().size(), std::size_t(1));
        QVERIFY(f.printer(0).jobs()[0].draws.at(0).picture.sharesPixelsWith(kPhotograph));
    }

    void everyClickIsOneJobOnTheChosenPrinter() {
        PrintCommandFixture f;

        f.form.Command2_Click();
        // Choosing entry 1 sends the second click to printer B, while the first job stays on A.
        f.list().choose(1);
        f.form.Command2_Click();

        for (std::size_t i : {0, 1}) {
            QCOMPARE(f.printer(i).jobs().size(), std::size_t(1));
            QCOMPARE(f.printer(i).jobs()[0].draws.size(), std::size_t(1));
            QVERIFY(f.printer(i).jobs()[0].draws[0].picture.sharesPixelsWith(kPhotograph));
        }
        QCOMPARE(f.printers.current(), &f.printer(1));
        QVERIFY(
            f.window.fakePictureBox("Picture_print").heldPicture().sharesPixelsWith(kPhotograph));
        QCOMPARE(f.window.windowFlag(), -1);
    }

    void failureStopsAtFailingCallKeepingWhatWasDone_data() {
        QTest::addColumn<QString>("failOperation");
        QTest::addColumn<QString>("failTarget");
        QTest::addColumn<bool>("flagSet");
        QTest::addColumn<int>("draws");

        QTest::newRow("failing flag, nothing printed") << "SetWindowFlag"
                                                       << "Form1" << false << 0;
        QTest::newRow("failing picture fetch, nothing printed") << "GetPicture"
                                                                << "Picture_print" << true << 0;
        // A failing EndDocument leaves the drawing on printer A but no finished job, as the draws
        // and jobs checks below expect.
        QTest::newRow("failing end of document keeps the drawing") << "EndDocument"
                                                                   << "A" << true << 1;
    }
    void failureStopsAtFailingCallKeepingWhatWasDone() {
        QFETCH(QString, failOperation);
        QFETCH(QString, failTarget);
        QFETCH(bool, flagSet);
        QFETCH(int, draws);
        PrintCommandFixture f;
        // The 1 makes the first occurrence of the named call on that target fail.
        f.recorder.failAt(failOperation.toStdString(), failTarget.toStdString(), 1,
                          platform::ErrorNumber::PrinterError);

        QCOMPARE(errorNumberOf([&] { f.form.Command2_Click(); }),
                 int(platform::ErrorNumber::PrinterError));

        // The failing call is still recorded and is the last one, so nothing runs after it.
        QCOMPARE(QString::fromStdString(f.recorder.calls().back()),
                 failOperation + " " + failTarget);
        QCOMPARE(f.window.windowFlag().has_value(), flagSet);
        QCOMPARE(f.printer(0).draws().size(), std::size_t(draws));
        QVERIFY(f.printer(0).jobs().empty());
    }
};

QTEST_APPLESS_MAIN(PrintCommandTest)
#include "test_print_command.moc"
