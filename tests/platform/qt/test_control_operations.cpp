// The operations the program makes on its controls, as the Qt side does them.
#include "gallery/window_design.h"
#include "platform/qt/picture_data.h"
#include "platform/qt/qt_drop_down_list.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/window_fonts.h"
#include "platform/runtime_error.h"

#include <QResource>
#include <QTest>

#include <cstdint>

using namespace platform;

// init builds a new QtForm from form1Design and cleanup destroys it, so entries added to Combo1 or
// pictures set in one test never carry into the next.
class ControlOperations : public QObject {
    Q_OBJECT

    std::unique_ptr<QtForm> form;

private slots:
    void init() { form = std::make_unique<QtForm>(gallery::form1Design()); }
    void cleanup() { form.reset(); }

    // Duplicates ("zeta" twice) and names that differ only in case or a trailing space are all
    // kept in the order added; the current index starts at -1, and adding an entry afterwards
    // leaves it unchanged.
    void entriesKeepTheirOrderAndNoneIsCurrentUntilMadeSo() {
        DropDownList& list = form->dropDownList("Combo1");
        for (const char* name : {"zeta", "Alpha", "alpha ", "zeta"})
            list.AddEntry(name);
        QCOMPARE(list.EntryCount(), std::int16_t{4});
        QCOMPARE(list.GetCurrentIndex(), std::int16_t{-1});
        QCOMPARE(list.EntryText(0), std::string("zeta"));
        QCOMPARE(list.EntryText(2), std::string("alpha "));
        // Index -1, meaning no entry, reads as an empty string instead of failing.
        QCOMPARE(list.EntryText(-1), std::string());
        list.SetCurrentIndex(3);
        QCOMPARE(list.GetCurrentIndex(), std::int16_t{3});
        list.AddEntry("later");
        QCOMPARE(list.GetCurrentIndex(), std::int16_t{3});
    }

    // An entry gives back the very bytes it was added with, UTF-8 or not; the
    // field shows them as text, a replacement character for each byte that is
    // not UTF-8.
    void entriesKeepTheirBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("Kancelar_2") << QStringLiteral("Kancelar_2");
        QTest::newRow("Czech in UTF-8") << QByteArray("\xC4\x8C") + "ern\xC3\xA1_tisk\xC3\xA1rna"
                                        << QStringLiteral("Černá_tiskárna");
        QTest::newRow("lone 0xE9") << QByteArray("Tisk\xE9rna") << QStringLiteral("Tisk\uFFFDrna");
        QTest::newRow("0xFF") << QByteArray("\xFF") + "Atelier" << QStringLiteral("\uFFFDAtelier");
        QTest::newRow("leading byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + "Atelier" << QStringLiteral("\uFEFFAtelier");
        QTest::newRow("byte-order mark alone")
            << QByteArray("\xEF\xBB\xBF") << QStringLiteral("\uFEFF");
        QTest::newRow("sequence cut short")
            << QByteArray("Tisk\xC3") << QStringLiteral("Tisk\uFFFD");
        QTest::newRow("overlong slash")
            << QByteArray("a\xC0\xAF") + "b" << QStringLiteral("a\uFFFD\uFFFDb");
        QTest::newRow("encoded surrogate")
            << QByteArray("\xED\xA0\x80") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
        QTest::newRow("stray continuation bytes")
            << QByteArray("\x80\xBF") << QStringLiteral("\uFFFD\uFFFD");
    }
    void entriesKeepTheirBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const std::string name = bytes.toStdString();
        DropDownList& list = form->dropDownList("Combo1");
        // Atelier goes first so the tested entry sits at index 1 and the test can also see that
        // index 0 is unaffected.
        list.AddEntry("Atelier");
        list.AddEntry(name);
        QCOMPARE(QByteArray::fromStdString(list.EntryText(1)), bytes);
        QCOMPARE(QByteArray::fromStdString(list.EntryText(0)), QByteArray("Atelier"));

        list.SetCurrentIndex(1);
        QCOMPARE(QByteArray::fromStdString(list.EntryText(list.GetCurrentIndex())), bytes);
        // currentText is the text the Qt field shows, decoded from the stored bytes, while
        // EntryText returns the raw bytes.
        QCOMPARE(static_cast<QtDropDownList&>(list).currentText(), shown);
    }

    // With two entries, both index 2 and -2 fail; -1 is the only index below zero that is
    // accepted.
    void entryIndexesOutsideTheListFail_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("past the end") << 2;
        QTest::newRow("below -1") << -2;
    }
    void entryIndexesOutsideTheListFail() {
        QFETCH(int, index);
        DropDownList& list = form->dropDownList("Combo1");
        list.AddEntry("a");
        list.AddEntry("b");
        QVERIFY_THROWS_EXCEPTION(RuntimeError, list.EntryText(static_cast<std::int16_t>(index)));
        QVERIFY_THROWS_EXCEPTION(RuntimeError,
                                 list.SetCurrentIndex(static_cast<std::int16_t>(index)));
    }

    // 32767 is the largest std::int16_t, the type EntryCount returns, so one more entry must throw
    // instead of wrapping the count.
    void listHoldsAtMost32767Entries() {
        DropDownList& list = form->dropDownList("Combo1");
        for (int i = 0; i < 32767; ++i)
            list.AddEntry("p");
        QCOMPARE(list.EntryCount(), std::int16_t{32767});
        QVERIFY_THROWS_EXCEPTION(RuntimeError, list.AddEntry("one too many"));
    }

    // A picture handed on is shared: the box shows the very pixels its holder keeps.
    void picturesAreSharedNeverCopied() {
        PictureBox& holder = form->pictureBox("Picture2_off");
        PictureBox& thumbnail = form->pictureBox("Picture2");
        thumbnail.SetPicture(holder.GetPicture());
        QVERIFY(thumbnail.GetPicture().sharesPixelsWith(holder.GetPicture()));
        // The two pictures share more than pixels: both point at the same data object, the one the
        // holder keeps in heldPicture.
        QCOMPARE(thumbnail.GetPicture().data().get(), holder.heldPicture().data().get());

        PictureBox& toPrint = form->pictureBox("Picture_print");
        // SetPicture also takes a PictureBox directly; the result shares the source box's data,
        // and the source keeps its stored name.
        toPrint.SetPicture(form->pictureBox("Picture3_print"));
        QCOMPARE(toPrint.GetPicture().data().get(),
                 form->pictureBox("Picture3_print").heldPicture().data().get());
        QCOMPARE(form->pictureBox("Picture3_print").heldPicture().name(),
                 std::string("Picture3_print.bmp"));
    }

    void storedPicturesReportTheirSizeInHimetric_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Each of the four picture sets has a _print, an _on and an _off holder, and _on and _off
        // report the same size.
        for (int n = 1; n <= 4; ++n) {
            QTest::addRow("Picture%d_print", n)
                << QStringLiteral("Picture%1_print").arg(n) << 32808 << 42333;
            QTest::addRow("Picture%d_on", n)
                << QStringLiteral("Picture%1_on").arg(n) << 4498 << 5821;
            QTest::addRow("Picture%d_off", n)
                << QStringLiteral("Picture%1_off").arg(n) << 4498 << 5821;
        }
    }
    void storedPicturesReportTheirSizeInHimetric() {
        QFETCH(QString, holder);
        QFETCH(int, width);
        QFETCH(int, height);
        const Picture picture = form->pictureBox(holder.toStdString()).GetPicture();
        QCOMPARE(picture.Width(), width);
        QCOMPARE(picture.Height(), height);
    }

    // Grey thumbnails keep their 256-step ramp: byte k shows grey k.
    void greyThumbnailBytesShowTheirGrey() {
        // Samples every 7th row and every 3rd column; file rows are stored bottom-up, so image row
        // y is file row height-1-y, with rows 172 bytes apart, and a byte of value k must show as
        // grey k.
        const Picture grey = form->pictureBox("Picture1_off").GetPicture();
        const QImage& image = grey.data()->image();
        const QByteArray& file = grey.data()->fileBytes();
        const auto* pixels = reinterpret_cast<const unsigned char*>(file.constData()) + 1078;
        for (int y = 0; y < image.height(); y += 7) {
            for (int x = 0; x < image.width(); x += 3) {
                const int k = pixels[(image.height() - 1 - y) * 172 + x];
                QCOMPARE(image.pixelColor(x, y), QColor(k, k, k));
            }
        }
    }

    // The full-size photographs are not decoded until something draws them.
    void fullSizePicturesWrapTheirStoredBytes() {
        const Picture photograph = form->pictureBox("Picture1_print").GetPicture();
        QCOMPARE(photograph.data()->fileBytes().size(), qsizetype{5952054});
        const QResource stored(QStringLiteral(":/assets/Picture1_print.bmp"));
        // The picture's file bytes are the compiled-in resource's own memory, not a copy of it.
        QCOMPARE(static_cast<const void*>(photograph.data()->fileBytes().constData()),
                 static_cast<const void*>(stored.data()));
    }

    void unknownControlsFail() {
        // A missing name fails, and so does a name of the wrong control kind: Combo1 is no label
        // and Label1 no drop-down list.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, form->pictureBox("Picture5"));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, form->label("Combo1"));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, form->dropDownList("Label1"));
    }

    void windowFlagAndDisplaySettingsAreKept() {
        // The values are stored as given, even -1, and after them the thumbnail shows a
        // pointing-hand cursor.
        form->SetWindowFlag(-1);
        QCOMPARE(form->windowFlag(), -1);
        auto& thumbnail = static_cast<QtPictureBox&>(form->pictureBox("Picture4"));
        thumbnail.SetThumbnailStyle(1);
        thumbnail.SetSelectionMark(1);
        QCOMPARE(thumbnail.thumbnailStyle(), 1);
        QCOMPARE(thumbnail.selectionMark(), 1);
        QCOMPARE(thumbnail.cursor().shape(), Qt::PointingHandCursor);
    }
};

// Unlike the GUI-less mains of the CUPS tests, QTEST_MAIN creates a QApplication, which the form's
// widgets need.
QTEST_MAIN(ControlOperations)
#include "test_control_operations.moc"
