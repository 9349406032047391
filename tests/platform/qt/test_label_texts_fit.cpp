// Every label's text fits its box, in the lines the window is designed for,
// including the four photographs' titles, places and descriptions.
#include "gallery/photograph_texts.h"
#include "gallery/window_design.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_text_label.h"
#include "platform/qt/window_fonts.h"

#include <QFontMetricsF>
#include <QTest>

using namespace platform;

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
            (drawn.size() - 1) * target->linePitch() + metrics.ascent() + metrics.descent();
        QVERIFY2(bottom <= target->height(), qPrintable(QString::number(bottom)));
    }

    // Single-line texts of the left column end above the label below them.
    void overlappingBoxesHoldNoTextOfTheirs() {
        for (const char* name : {"Label3", "Label4"}) {
            QtTextLabel* upper = label(QString::fromLatin1(name));
            const QFontMetricsF metrics(upper->font());
            QVERIFY(metrics.ascent() + metrics.descent() <= 16);
        }
    }
};

QTEST_MAIN(LabelTextsFit)
#include "test_label_texts_fit.moc"
