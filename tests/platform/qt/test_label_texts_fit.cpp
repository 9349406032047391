// Every label's text fits its box, in the lines the window is designed for,
// including the four photographs' titles, places and descriptions; no text of
// the window loses ink at the edges of its box.
#include "gallery/photograph_texts.h"
#include "gallery/window_design.h"
#include "platform/qt/qt_drop_down_list.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_text_label.h"
#include "platform/qt/window_fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace platform;

namespace {

// Every label shows its text on the window's background, white here.
constexpr QRgb kBackground = qRgb(255, 255, 255);
// Room around a box for ink that would fall outside it.
constexpr int kMargin = 20;
// The Czech capitals with a mark over them, as high as any letter reaches.
const QString kMarkedCapitals = QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");

// The ink of a control's text: white where the control drawn with its text
// differs from it drawn without, cut to the text's bounds.
QImage textInk(QWidget* control, const std::function<void(bool)>& showText) {
    const auto draw = [control] {
        QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
        control->render(&image);
        return image;
    };
    showText(true);
    const QImage with = draw();
    showText(false);
    const QImage without = draw();
    QImage ink(with.size(), QImage::Format_Grayscale8);
    ink.fill(0);
    QRect bounds;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ink.setPixel(x, y, qRgb(255, 255, 255));
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink.copy(bounds);
}

} // namespace

class LabelTextsFit : public QObject {
    Q_OBJECT

    std::unique_ptr<QtForm> form;

    QtTextLabel* label(const QString& name) const {
        return qobject_cast<QtTextLabel*>(form->control(name.toStdString()));
    }

private slots:
    void initTestCase() {
        installFontSubstitutions();
        form = std::make_unique<QtForm>(gallery::form1Design());
    }

    void textFitsItsBox_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines"); // 0: as many as it needs
        for (const ControlDesign& c : gallery::form1Design().controls) {
            if (c.kind != ControlKind::Label)
                continue;
            const QString name = QString::fromUtf8(c.name.data(), c.name.size());
            const int lines = name == "Label12" ? 2 : c.height == 17 ? 1 : 0;
            QTest::newRow(qPrintable(name))
                << name << QString::fromUtf8(c.content.data(), c.content.size()) << lines;
        }
        int number = 1;
        for (const gallery::PhotographTexts& texts : gallery::kPhotographTexts) {
            QTest::addRow("photograph %d title", number)
                << "Label3" << QString::fromUtf8(texts.title.data(), texts.title.size()) << 1;
            QTest::addRow("photograph %d place", number)
                << "Label4" << QString::fromUtf8(texts.place.data(), texts.place.size()) << 1;
            QTest::addRow("photograph %d description", number)
                << "Label2" << QString::fromUtf8(texts.description.data(), texts.description.size())
                << 0;
            ++number;
        }
    }
    void textFitsItsBox() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(int, lines);
        QtTextLabel* target = this->label(label);
        QVERIFY(target);
        target->SetText(text.toStdString());

        const QStringList drawn = target->lines();
        if (lines != 0)
            QCOMPARE(drawn.size(), lines);
        QCOMPARE(drawn.join(QLatin1Char(' ')), text);
        const QFontMetricsF metrics(target->font());
        for (const QString& line : drawn)
            QVERIFY2(metrics.horizontalAdvance(line) <= target->width(), qPrintable(line));
        const qreal bottom =
            target->firstBaseline() + (drawn.size() - 1) * target->linePitch() + metrics.descent();
        QVERIFY2(bottom <= target->height(), qPrintable(QString::number(bottom)));
    }

    // Marks over capitals and the ends of lines stay inside the box: the text
    // drawn without a box has no ink outside it, and the window shows the same
    // pixels within it.
    void noInkFallsOutsideTheBox_data() {
        textFitsItsBox_data();
        QTest::newRow("marked capitals, default font") << "Label3" << kMarkedCapitals << 1;
        QTest::newRow("marked capitals, heading font") << "Label6" << kMarkedCapitals << 1;
    }
    void noInkFallsOutsideTheBox() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QtTextLabel* target = this->label(label);
        QVERIFY(target);
        target->SetText(text.toStdString());

        const QRect box(QPoint(kMargin, kMargin), target->size());
        QImage unclipped(box.size() + QSize(2 * kMargin, 2 * kMargin),
                         QImage::Format_ARGB32_Premultiplied);
        unclipped.fill(kBackground);
        QPainter painter(&unclipped);
        painter.translate(box.topLeft());
        target->drawText(painter);
        painter.end();

        int above = 0, below = 0, left = 0, right = 0;
        for (int y = 0; y < unclipped.height(); ++y) {
            for (int x = 0; x < unclipped.width(); ++x) {
                if (unclipped.pixel(x, y) == kBackground || box.contains(x, y))
                    continue;
                if (y < box.top())
                    ++above;
                else if (y > box.bottom())
                    ++below;
                else if (x < box.left())
                    ++left;
                else
                    ++right;
            }
        }
        QVERIFY2(above + below + left + right == 0,
                 qPrintable(QStringLiteral("ink outside the box: %1 pixels above, %2 below, "
                                           "%3 left, %4 right")
                                .arg(above)
                                .arg(below)
                                .arg(left)
                                .arg(right)));

        QImage shown(box.size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(kBackground);
        target->render(&shown, {}, {}, QWidget::DrawChildren);
        QCOMPARE(shown, unclipped.copy(box));
    }

    // The button's caption and the text in the printer list's field are drawn
    // whole: the same ink as when the control is larger on every side.
    void controlTextIsDrawnWhole_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        for (const ControlDesign& c : gallery::form1Design().controls) {
            if (c.kind == ControlKind::PushButton)
                QTest::newRow(c.name.data())
                    << QString::fromUtf8(c.name.data(), c.name.size())
                    << QString::fromUtf8(c.content.data(), c.content.size());
        }
        QTest::newRow("Combo1, marked capitals") << "Combo1" << QStringLiteral("Účtárna Ůvaly");
        QTest::newRow("Combo1, descenders") << "Combo1" << QStringLiteral("Čj. typ gj");
    }
    void controlTextIsDrawnWhole() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QtForm window(gallery::form1Design());
        QWidget* target = window.control(control.toStdString());
        QVERIFY(target);
        std::function<void(bool)> showText;
        if (auto* button = qobject_cast<QPushButton*>(target)) {
            showText = [button, text](bool shown) { button->setText(shown ? text : QString()); };
        } else {
            auto* list = qobject_cast<QtDropDownList*>(target);
            QVERIFY(list);
            list->AddEntry(text.toStdString());
            showText = [list](bool shown) { list->setCurrentIndex(shown ? 0 : -1); };
        }

        const QImage atDesignSize = textInk(target, showText);
        QVERIFY(!atDesignSize.isNull());
        target->resize(target->size() + QSize(2 * kMargin, 2 * kMargin));
        QCOMPARE(atDesignSize, textInk(target, showText));
    }

    // Single-line texts of the left column end above the label below them.
    void overlappingBoxesHoldNoTextOfTheirs() {
        for (const char* name : {"Label3", "Label4"}) {
            QtTextLabel* upper = label(QString::fromLatin1(name));
            const QFontMetricsF metrics(upper->font());
            QVERIFY(upper->firstBaseline() + metrics.descent() <= 16);
        }
    }
};

QTEST_MAIN(LabelTextsFit)
#include "test_label_texts_fit.moc"
