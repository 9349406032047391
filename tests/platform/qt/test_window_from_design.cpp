// The window built from its design: every control as designed, the focus
// order, clicks through hidden holders, and marks that never cover a picture.
#include "gallery/window_design.h"
#include "platform/qt/picture_data.h"
#include "platform/qt/qt_drop_down_list.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text_label.h"
#include "platform/qt/window_fonts.h"

#include <QFontInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace platform;

// Checks the QtForm built from gallery::form1Design against that design: geometry, contents,
// fonts, colours, focus order, click routing and the painted pixels of pictures.
class WindowFromDesign : public QObject {
    Q_OBJECT

    std::unique_ptr<QtForm> form;

    // Looks a control up by its design name. box() gives null when the control is missing or is
    // not a QtPictureBox, because qobject_cast returns null on a mismatch.
    QWidget* control(std::string_view name) const { return form->control(name); }
    QtPictureBox* box(std::string_view name) const {
        return qobject_cast<QtPictureBox*>(control(name));
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }

    // Each test gets a new shown window, so pictures, marks, focus or a size set by one test never
    // carry into the next. Waiting for exposure makes geometry and grabs reflect a drawn window.
    void init() {
        form = std::make_unique<QtForm>(gallery::form1Design());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void windowHasCaptionClientSizeAndDocumentBackground() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Talvo Demo"));
        QCOMPARE(form->size(), QSize(562, 552));
        // The Window role is given the Base colour and filled automatically, so the form's
        // background is the document colour.
        QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Base));
        QVERIFY(form->autoFillBackground());
    }

    // Controls keep their absolute designed geometry when the window grows. The point (700, 600)
    // lies beyond the 562 × 552 design size, so it shows only the filled background.
    void aLargerWindowMovesNoControl() {
        form->resize(800, 700);
        QTRY_COMPARE(form->size(), QSize(800, 700));
        for (const ControlDesign& c : gallery::form1Design().controls)
            QCOMPARE(control(c.name)->geometry(), QRect(c.x, c.y, c.width, c.height));
        const QImage window = form->grab().toImage();
        QCOMPARE(window.pixelColor(700, 600), form->palette().color(QPalette::Base));
    }

    void everyControlStandsAsDesigned() {
        const FormDesign& design = gallery::form1Design();
        // The design must hold exactly 36 controls. Each one is found by name and checked for
        // geometry, visibility and its kind's content.
        QCOMPARE(design.controls.size(), std::size_t{36});
        for (const ControlDesign& c : design.controls) {
            const QString name = QString::fromUtf8(c.name.data(), c.name.size());
            QWidget* widget = control(c.name);
            QVERIFY2(widget, qPrintable(name));
            QCOMPARE(widget->geometry(), QRect(c.x, c.y, c.width, c.height));
            // Controls whose design is not Shown exist, but they stay hidden.
            QCOMPARE(widget->isVisible(), c.visibility == Visibility::Shown);

            const QString content = QString::fromUtf8(c.content.data(), c.content.size());
            switch (c.kind) {
            case ControlKind::Label: {
                auto* label = qobject_cast<QtTextLabel*>(widget);
                QVERIFY2(label, qPrintable(name));
                QCOMPARE(label->text(), content);
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
                break;
            }
            case ControlKind::PushButton: {
                auto* button = qobject_cast<QPushButton*>(widget);
                QVERIFY2(button, qPrintable(name));
                QCOMPARE(button->text(), content);
                break;
            }
            case ControlKind::DropDownList: {
                auto* list = qobject_cast<QtDropDownList*>(widget);
                QVERIFY2(list, qPrintable(name));
                QVERIFY(!list->isEditable());
                // A drop-down list starts empty with no current entry, which Qt marks as -1.
                QCOMPARE(list->count(), 0);
                QCOMPARE(list->currentIndex(), -1);
                break;
            }
            // Picture boxes and image controls are both QtPictureBox. The held picture's name must
            // equal the design content, and empty content means no picture. Only the PictureBox
            // kind takes focus.
            case ControlKind::PictureBox:
            case ControlKind::ImageControl: {
                auto* pictureBox = qobject_cast<QtPictureBox*>(widget);
                QVERIFY2(pictureBox, qPrintable(name));
                QCOMPARE(QString::fromStdString(pictureBox->heldPicture().name()), content);
                QCOMPARE(pictureBox->heldPicture().isNone(), content.isEmpty());
                const bool focusable = c.kind == ControlKind::PictureBox;
                QCOMPARE(pictureBox->focusPolicy() != Qt::NoFocus, focusable);
                break;
            }
            }
        }
    }

    // Controls with FontRole::None are skipped. Every other control must resolve to Liberation
    // Sans: 11 px bold for headings, 10 px regular otherwise.
    void fontsAndTextColoursFollowTheDesign() {
        for (const ControlDesign& c : gallery::form1Design().controls) {
            if (c.font == FontRole::None)
                continue;
            const QWidget* widget = control(c.name);
            const QFontInfo font(widget->font());
            QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(font.pixelSize(), c.font == FontRole::Heading ? 11 : 10);
            QCOMPARE(font.bold(), c.font == FontRole::Heading);
            // Each label is rendered on white and every non-white pixel is inspected. Blue text
            // blended half way gives about (128, 128, 255): red equals green and blue stays 255.
            // Grey text such as (128, 128, 128) has blue below 255.
            if (c.kind == ControlKind::Label) {
                // Anti-aliased text blends its colour with the background:
                // blue text keeps red equal to green, window text stays grey.
                QWidget* label = control(c.name);
                QImage image(label->size(), QImage::Format_RGB32);
                image.fill(Qt::white);
                label->render(&image);
                const bool blue = c.colour == TextColour::Blue;
                int inked = 0;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        const QColor pixel = image.pixelColor(x, y);
                        if (pixel == Qt::white)
                            continue;
                        ++inked;
                        QCOMPARE(pixel.red(), pixel.green());
                        QCOMPARE(pixel.blue() == 255, blue);
                    }
                }
                // Without this check, a label that drew nothing would pass the pixel loop without
                // testing anything.
                QVERIFY2(inked > 0, c.name.data());
            }
        }
    }

    // The window must be active before any widget holds focus, and focus must start on Combo1.
    void focusStartsOnTheListAndTabWalksTheControlsInOrder() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), control("Combo1"));
        // Tab goes through the four thumbnails and the button and then wraps to Combo1, skipping
        // labels and Image1. Backtab walks the same ring in reverse.
        const char* order[] = {"Picture1", "Picture2", "Picture3",
                               "Picture4", "Command2", "Combo1"};
        for (const char* name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
        const char* back[] = {"Command2", "Picture4", "Picture3", "Picture2", "Picture1", "Combo1"};
        for (const char* name : back) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
    }

    // The points are in window coordinates where a hidden holder's box lies. A click there must
    // reach the visible control beneath. An empty clicked column means no clicked signal at all,
    // because only the hidden holder's box is there.
    void clicksWhereHiddenHoldersLieReachTheVisibleControl_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("clicked");
        // Inside Picture2 over Picture2_on's box, and Picture1/Picture3 over Picture_print's.
        QTest::newRow("Picture2_on over Picture2") << QPoint(440, 100) << "Picture2";
        QTest::newRow("Picture_print over Picture1") << QPoint(300, 200) << "Picture1";
        QTest::newRow("Picture_print over Picture3") << QPoint(300, 380) << "Picture3";
        QTest::newRow("Picture1_on beside Picture1") << QPoint(170, 130) << "";
        QTest::newRow("Picture3_off at the window's edge") << QPoint(20, 300) << "";
    }
    void clicksWhereHiddenHoldersLieReachTheVisibleControl() {
        QFETCH(QPoint, point);
        QFETCH(QString, clicked);
        QSignalSpy spy(form.get(), &QtForm::clicked);
        // The click goes to the child widget under the point, with the point mapped into that
        // child's coordinates. Where there is no child, it goes to the form itself.
        QWidget* target = form->childAt(point);
        QTest::mouseClick(target ? target : form.get(), Qt::LeftButton, {},
                          target ? target->mapFrom(form.get(), point) : point);
        if (clicked.isEmpty()) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toString(), clicked);
        }
    }

    // Labels and the logo raise no clicked signal. The spy therefore records only Command2's
    // click, with the control's name as its first argument.
    void onlyThumbnailsAndTheButtonRaiseClicks() {
        QSignalSpy spy(form.get(), &QtForm::clicked);
        for (const char* name : {"Label2", "Image1", "Label1"})
            QTest::mouseClick(control(name), Qt::LeftButton);
        QTest::mouseClick(control("Command2"), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Command2"));
    }

    // The grab must equal the stored 74 × 61 image pixel for pixel. Images of different sizes
    // never compare equal, so the logo's box must match that size and draw the image unscaled.
    void logoIsDrawnWhole() {
        QtPictureBox* logo = box("Image1");
        const QImage& stored = logo->heldPicture().data()->image();
        QCOMPARE(stored.size(), QSize(74, 61));
        QImage shown(logo->size(), QImage::Format_RGB32);
        logo->render(&shown);
        QCOMPARE(shown, stored.convertToFormat(QImage::Format_RGB32));
    }

    // A thumbnail fills its box exactly, and neither the selection mark nor the
    // focus mark covers any of its pixels.
    void marksLeaveThumbnailPixelsUncovered() {
        // All four thumbnails get Picture1_on's picture and a selection mark, and Picture3 also
        // takes focus. This way both kinds of mark are painted before the window is grabbed.
        for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
            QtPictureBox* thumbnail = box(name);
            thumbnail->SetPicture(box("Picture1_on")->heldPicture());
            thumbnail->SetSelectionMark(1);
        }
        box("Picture3")->setFocus();
        const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage stored =
            box("Picture1_on")->heldPicture().data()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(stored.size(), QSize(170, 220));
        for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
            const QRect where = control(name)->geometry();
            // A pixel-exact match with the 170 × 220 stored image shows the thumbnail fills its
            // box unscaled and no mark is drawn inside it.
            QCOMPARE(window.copy(where), stored);
            // The mark shows in the gap just outside the box.
            QCOMPARE(window.pixelColor(where.left() - 1, where.center().y()),
                     form->palette().color(QPalette::Highlight));
        }
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with init and
// cleanup around each one.
QTEST_MAIN(WindowFromDesign)
#include "test_window_from_design.moc"
