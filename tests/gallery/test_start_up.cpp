// Start-up: the printer list first, then the thumbnails' display setting, then
// photograph 1 selected exactly as a click would select it.
#include "gallery_fixture.h"
#include "platform/qt/window_fonts.h"
#include "tests/support/recorder/call_recorder.h"

#include <QTest>

using platform::ErrorNumber;
using platform::RuntimeError;

// Each test gets a new fixture with no printers and no profile entry, and sets up what it needs
// before calling Form_Load.
class StartUp : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryFixture> fixture;

private slots:
    void initTestCase() { platform::installFontSubstitutions(); }
    void init() { fixture = std::make_unique<GalleryFixture>(); }
    void cleanup() { fixture.reset(); }

    void windowComesUpReady_data() {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QString>("profileDevice"); // "absent" for no entry
        QTest::addColumn<int>("currentEntry");
        // The expected entry is the position of the profile's printer in the list: B is at 1 in A,
        // B, C. A name the list lacks, no entry, or an empty list gives -1.
        QTest::newRow("default installed") << QStringList{"A", "B", "C"} << "B,talvo,cups" << 1;
        QTest::newRow("default not installed") << QStringList{"A", "B"} << "Gone,talvo,cups" << -1;
        QTest::newRow("no default") << QStringList{"A", "B"} << "absent" << -1;
        QTest::newRow("no printer") << QStringList{} << "B,talvo,cups" << -1;
    }
    void windowComesUpReady() {
        QFETCH(QStringList, printers);
        QFETCH(QString, profileDevice);
        QFETCH(int, currentEntry);
        for (const QString& name : printers)
            fixture->printers.addPrinter(name.toStdString());
        // For the absent row setDevice is never called, so the profile has no device entry at all.
        if (profileDevice != "absent")
            fixture->profile.setDevice(profileDevice.toStdString());

        fixture->form.Form_Load();

        const auto state = fixture->state();
        QCOMPARE(state.entries, printers);
        QCOMPARE(state.currentEntry, currentEntry);
        // Start-up sets every thumbnail's style to 1 and marks only the first.
        QCOMPARE(state.styles, (std::array<int, 4>{1, 1, 1, 1}));
        QCOMPARE(state.marks, (std::array<int, 4>{1, 0, 0, 0}));
        QCOMPARE(state.pictures[0], std::string("Picture1_on.bmp"));
        QCOMPARE(state.pictures[4], std::string("Picture1_print.bmp"));
        QCOMPARE(state.texts.at(0), QStringLiteral("Ledovcová řeka"));
        // Each text differs from its design caption, which starts with Label, so all three were
        // written.
        for (const QString& text : state.texts)
            QVERIFY(!text.startsWith("Label"));
    }

    // The state after start-up equals, control by control, that after a click
    // on Picture1 in a window whose list is filled and thumbnails are set.
    void startUpEqualsAClickOnTheFirstThumbnail() {
        // A second window, set up the same way but driven by hand instead of by Form_Load.
        GalleryFixture clicked;
        for (GalleryFixture* f : {fixture.get(), &clicked}) {
            f->printers.addPrinter("A");
            f->printers.addPrinter("B");
            f->profile.setDevice("B");
        }
        fixture->form.Form_Load();

        clicked.form.FillPrinterList();
        for (int n = 1; n <= 4; ++n)
            clicked.box("Picture" + std::to_string(n)).SetThumbnailStyle(1);
        // Clicking 4 first means photograph 1's selection has to overwrite another selection
        // rather than an untouched window.
        clicked.form.Picture4_Click();
        clicked.form.Picture1_Click();
        QVERIFY(fixture->state() == clicked.state());
    }

    void stepsRunInOrder() {
        fixture->printers.addPrinter("A");
        fixture->profile.setDevice("A");
        testsupport::CallRecorder recorder;
        fixture->form.Form_Load();
        const auto& calls = recorder.calls();
        // Position of the first matching call in the log.
        const auto at = [&](const std::string& call) {
            return std::find(calls.begin(), calls.end(), call) - calls.begin();
        };
        QCOMPARE(at("GetProfileStringA windows"), 0);
        // The list gets its current entry before any style is set, the styles go from 1 to 4, and
        // the selection starts only after the last one.
        QVERIFY(at("SetCurrentIndex Combo1") < at("SetThumbnailStyle Picture1"));
        QVERIFY(at("SetThumbnailStyle Picture1") < at("SetThumbnailStyle Picture2"));
        QVERIFY(at("SetThumbnailStyle Picture2") < at("SetThumbnailStyle Picture3"));
        QVERIFY(at("SetThumbnailStyle Picture3") < at("SetThumbnailStyle Picture4"));
        QVERIFY(at("SetThumbnailStyle Picture4") < at("SetSelectionMark Picture1"));
        QCOMPARE(calls.back(), std::string("SetText Label2"));
    }

    void failureStopsStartUpAndKeepsWhatWasDone() {
        fixture->printers.addPrinter("A");
        fixture->profile.setDevice("A");
        testsupport::CallRecorder recorder;
        // The second SetThumbnailStyle fails, so the list is filled and Picture1 is styled, but
        // the selection never starts: there is no mark, nothing to print, and every label keeps
        // its design caption.
        recorder.failAt("SetThumbnailStyle", "Picture2", 1, ErrorNumber::InvalidPropertyValue);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, fixture->form.Form_Load());

        const auto state = fixture->state();
        QCOMPARE(state.entries, QStringList{"A"});
        QCOMPARE(state.currentEntry, 0);
        QCOMPARE(state.styles, (std::array<int, 4>{1, 0, 0, 0}));
        QCOMPARE(state.marks, (std::array<int, 4>{0, 0, 0, 0}));
        QVERIFY(fixture->box("Picture_print").heldPicture().isNone());
        QCOMPARE(state.texts, (QStringList{"Label3", "Label4", "Label2"}));
    }

    void failureInsideTheSelectionReachesStartUp() {
        testsupport::CallRecorder recorder;
        // No printer is added here. The failure on Label4 comes after Label3 has its title and
        // before Label2 is reached, and the error still comes out of Form_Load.
        recorder.failAt("SetText", "Label4");
        QVERIFY_THROWS_EXCEPTION(RuntimeError, fixture->form.Form_Load());
        QCOMPARE(fixture->text("Label3"), QStringLiteral("Ledovcová řeka"));
        QCOMPARE(fixture->text("Label4"), QStringLiteral("Label4"));
    }
};

QTEST_MAIN(StartUp)
#include "test_start_up.moc"
