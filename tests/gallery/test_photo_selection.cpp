// Selecting a photograph: marks, thumbnails, the picture to print and the
// texts, in that order, with pictures handed on and never copied.
#include "gallery_fixture.h"
#include "platform/qt/window_fonts.h"
#include "tests/support/recorder/call_recorder.h"

#include <QTest>

using platform::ErrorNumber;
using platform::RuntimeError;

// Each test gets a new fixture with one printer and a filled list but no Form_Load, so no
// thumbnail is selected until the test clicks one.
class PhotoSelection : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryFixture> fixture;

    // Maps 1 to 4 onto the four click handlers; any other number does nothing.
    void click(int number) {
        switch (number) {
        case 1:
            return fixture->form.Picture1_Click();
        case 2:
            return fixture->form.Picture2_Click();
        case 3:
            return fixture->form.Picture3_Click();
        case 4:
            return fixture->form.Picture4_Click();
        }
    }

private slots:
    void initTestCase() { platform::installFontSubstitutions(); }
    void init() {
        fixture = std::make_unique<GalleryFixture>();
        // The printer Laser gives the list exactly one entry, which
        // selectionLeavesOtherControlsAlone relies on for index 0 and count 1.
        fixture->printers.addPrinter("Laser");
        fixture->form.FillPrinterList();
    }
    void cleanup() { fixture.reset(); }

    void selectionShowsThePhotograph_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("description");
        QTest::newRow("1") << 1 << QStringLiteral("Ledovcová řeka")
                           << QStringLiteral("(Pákistán, Karakorum)")
                           << QStringLiteral("Ledovec Baltoro \u2013 v pozadí Gašerbrum IV.");
        QTest::newRow("2")
            << 2 << QStringLiteral("Nido des Condores") << QStringLiteral("(Argentina)")
            << QStringLiteral("Tajemná náhorní plošina (cca 5400 m), kde stojí 1.výškový tábor "
                              "při výstupu na Aconcaguu (6956 m). Tento, až mystický expresivní "
                              "výjev zvěstoval náhlou změnu počasí, tzv.Viente bianco \u2013 "
                              "teploty okolo -35\u00B0C a vítr až 250 km/h.");
        QTest::newRow("3")
            << 3 << QStringLiteral("Hidden Peak (8068 m)")
            << QStringLiteral("(Pákistán, Karakorum)")
            << QStringLiteral("Neboli Gašerbrum I \u2013 večerní pohled z místa, vzdáleného asi "
                              "hodinu cesty od základního tábora pod Gašerbrumy.");
        QTest::newRow("4") << 4 << QStringLiteral("Černá Hora 1998") << QStringLiteral("(Krkonoše)")
                           << QStringLiteral(
                                  "Večerní snímek za inverzního počasí z cesty mezi Obří boudou a "
                                  "Sněžkou. V popředí hřeben Studniční hory.");
    }
    // Each data row clicks one photograph and names the title, place and description that Label3,
    // Label4 and Label2 must then show.
    void selectionShowsThePhotograph() {
        QFETCH(int, number);
        QFETCH(QString, title);
        QFETCH(QString, place);
        QFETCH(QString, description);
        click(number);
        for (int k = 1; k <= 4; ++k) {
            const std::string n = std::to_string(k);
            auto& thumbnail = fixture->box("Picture" + n);
            // The clicked thumbnail is compared with its _on holder and the others with their _off
            // holders: for number 3, Picture3 is checked against Picture3_on and Picture1 against
            // Picture1_off.
            const auto& holder = fixture->box("Picture" + n + (k == number ? "_on" : "_off"));
            QCOMPARE(thumbnail.selectionMark(), k == number ? 1 : 0);
            // The very pixels the holder keeps, not a copy of them.
            QVERIFY(thumbnail.heldPicture().sharesPixelsWith(holder.heldPicture()));
            // Comparing the raw data pointers proves the two share one buffer, not just equal
            // pixels.
            QCOMPARE(thumbnail.heldPicture().data().get(), holder.heldPicture().data().get());
        }
        // The full-size picture of the clicked photograph, such as Picture3_print for number 3,
        // must be the very buffer Picture_print now holds.
        const auto& fullSize = fixture->box("Picture" + std::to_string(number) + "_print");
        QCOMPARE(fixture->box("Picture_print").heldPicture().data().get(),
                 fullSize.heldPicture().data().get());
        QCOMPARE(fixture->text("Label3"), title);
        QCOMPARE(fixture->text("Label4"), place);
        QCOMPARE(fixture->text("Label2"), description);
    }

    void descriptionsHaveTheirLengths() {
        // Lengths are counted in UTF-16 units: the first description, ending in Gašerbrum IV., is
        // 40 units, with the en dash counted as one.
        const int lengths[] = {40, 225, 109, 104};
        for (int n = 1; n <= 4; ++n) {
            click(n);
            QCOMPARE(fixture->text("Label2").size(), lengths[n - 1]);
        }
    }

    // While the recorder lives it logs the calls the form makes. The expected log sets all four
    // marks first, then fetches and sets each thumbnail in turn, then sets the picture to print,
    // then Label3, Label4 and Label2.
    void selectionRunsItsStepsInOrder() {
        testsupport::CallRecorder recorder;
        fixture->form.Picture3_Click();
        const std::vector<std::string> expected{
            "SetSelectionMark Picture1 0",
            "SetSelectionMark Picture2 0",
            "SetSelectionMark Picture3 1",
            "SetSelectionMark Picture4 0",
            "GetPicture Picture1_off",
            "SetPicture Picture1 Picture1_off.bmp",
            "GetPicture Picture2_off",
            "SetPicture Picture2 Picture2_off.bmp",
            "GetPicture Picture3_on",
            "SetPicture Picture3 Picture3_on.bmp",
            "GetPicture Picture4_off",
            "SetPicture Picture4 Picture4_off.bmp",
            "SetPicture Picture_print Picture3_print.bmp",
            "SetText Label3 Hidden Peak (8068 m)",
            "SetText Label4 (Pákistán, Karakorum)",
            "SetText Label2 Neboli Gašerbrum I \u2013 večerní pohled z místa, vzdáleného asi "
            "hodinu "
            "cesty od základního tábora pod Gašerbrumy.",
        };
        QCOMPARE(recorder.lines(), expected);
    }

    // A second click on the already selected thumbnail must leave every value in State exactly as
    // the first click left it.
    void repeatedSelectionChangesNothing() {
        fixture->form.Picture2_Click();
        const auto before = fixture->state();
        fixture->form.Picture2_Click();
        QVERIFY(fixture->state() == before);
    }

    // Photographs 1 and 3 share a place text, so Label4 keeps the same value across the switch,
    // while Picture1 drops back to its _off picture.
    void selectingThreeAfterOneKeepsTheSharedPlace() {
        fixture->form.Picture1_Click();
        fixture->form.Picture3_Click();
        QCOMPARE(fixture->box("Picture1").selectionMark(), 0);
        QCOMPARE(fixture->box("Picture1").heldPicture().name(), std::string("Picture1_off.bmp"));
        QCOMPARE(fixture->box("Picture3").heldPicture().name(), std::string("Picture3_on.bmp"));
        QCOMPARE(fixture->text("Label4"), QStringLiteral("(Pákistán, Karakorum)"));
        QCOMPARE(fixture->text("Label3"), QStringLiteral("Hidden Peak (8068 m)"));
    }

    void selectionLeavesOtherControlsAlone() {
        // Index 0 exists because init added one printer; none of the clicks below may move it.
        fixture->list().setCurrentIndex(0);
        std::vector<std::string> holders;
        // Collects all twelve hidden holders: _on, _off and _print for each of the four
        // photographs.
        for (const char* suffix : {"_on", "_off", "_print"})
            for (int n = 1; n <= 4; ++n)
                holders.push_back("Picture" + std::to_string(n) + suffix);
        std::vector<const void*> before;
        for (const auto& name : holders)
            before.push_back(fixture->box(name).heldPicture().data().get());

        // Each photograph is selected once, out of order.
        for (int n : {4, 2, 3, 1})
            click(n);

        // Every holder must still point at the same pixel data, so a selection hands pictures on
        // without replacing them or copying into them.
        for (std::size_t i = 0; i < holders.size(); ++i)
            QCOMPARE(fixture->box(holders[i]).heldPicture().data().get(), before[i]);
        QCOMPARE(fixture->list().count(), 1);
        QCOMPARE(fixture->list().currentIndex(), 0);
        // Label7 is not among the texts a selection writes, so it keeps its value.
        QCOMPARE(fixture->text("Label7"), QStringLiteral("Morvask"));
    }

    void failureStopsTheSelectionWhereItHappens() {
        fixture->form.Picture1_Click();
        testsupport::CallRecorder recorder;
        // After the click on photograph 1, selecting 2 sets the four marks and the Picture1 and
        // Picture2 thumbnails, then throws on the SetPicture for Picture3. Picture_print and
        // Label3 therefore still show photograph 1.
        recorder.failAt("SetPicture", "Picture3", 1, ErrorNumber::InvalidPicture);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, fixture->form.Picture2_Click());
        // Marks and the first two thumbnails changed; the rest is as it was.
        QCOMPARE(fixture->box("Picture2").selectionMark(), 1);
        QCOMPARE(fixture->box("Picture2").heldPicture().name(), std::string("Picture2_on.bmp"));
        QCOMPARE(fixture->box("Picture1").heldPicture().name(), std::string("Picture1_off.bmp"));
        QCOMPARE(fixture->box("Picture_print").heldPicture().name(),
                 std::string("Picture1_print.bmp"));
        QCOMPARE(fixture->text("Label3"), QStringLiteral("Ledovcová řeka"));
        // The failing call is the last one logged, so nothing after it ran.
        QCOMPARE(recorder.calls().back(), std::string("SetPicture Picture3"));
    }
};

QTEST_MAIN(PhotoSelection)
#include "test_photo_selection.moc"
