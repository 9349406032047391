#include "platform/cups/queue_page_layout.h"

#include <QTest>

using platform::cups::pageLayoutOf;
using platform::cups::QueueFacts;

// The page of a queue whose A4 sheet has four different margins, as IPP gives
// them in hundredths of a millimetre: 54 pt left, 36 pt right, 18 pt top and
// 90 pt bottom.
class QueuePageLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void marginsFollowTheSheet_data() {
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<QSizeF>("page");       // points
        QTest::addColumn<QMarginsF>("margins"); // points: left, top, right, bottom

        QTest::newRow("portrait") << QPageLayout::Portrait << QSizeF(595, 842)
                                  << QMarginsF(54, 18, 36, 90);
        // The page turned a quarter clockwise onto the sheet: its left edge on
        // the sheet's top, its top on the sheet's right edge.
        QTest::newRow("landscape")
            << QPageLayout::Landscape << QSizeF(842, 595) << QMarginsF(18, 36, 90, 54);
    }

    void marginsFollowTheSheet() {
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(QSizeF, page);
        QFETCH(QMarginsF, margins);

        QueueFacts facts;
        facts.mediaWidth = 20990;
        facts.mediaLength = 29704;
        facts.leftMargin = 1905;
        facts.rightMargin = 1270;
        facts.topMargin = 635;
        facts.bottomMargin = 3175;
        const QPageLayout layout = pageLayoutOf(facts, orientation);
        QCOMPARE(layout.fullRect(QPageLayout::Point).size(), page);
        QCOMPARE(layout.margins(QPageLayout::Point), margins);
    }
};

QTEST_APPLESS_MAIN(QueuePageLayoutTest)
#include "test_queue_page_layout.moc"
