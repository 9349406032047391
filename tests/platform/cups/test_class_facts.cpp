#include "platform/cups/class_facts.h"

#include <QTest>

using platform::cups::classFacts;
using platform::cups::QueueFacts;

namespace {

// A member whose server names `width` x `length` paper with the given margins,
// all in hundredths of a millimetre; 0 x 0 for a member that names none and so
// holds the fallback, A4 without margins.
QueueFacts member(int width, int length, int left, int right, int top, int bottom) {
    QueueFacts facts;
    facts.mediaStated = width > 0;
    facts.mediaWidth = facts.mediaStated ? width : 21000;
    facts.mediaLength = facts.mediaStated ? length : 29700;
    facts.leftMargin = left;
    facts.rightMargin = right;
    facts.topMargin = top;
    facts.bottomMargin = bottom;
    return facts;
}

} // namespace

using Members = std::vector<QueueFacts>;
Q_DECLARE_METATYPE(Members)

// The paper of a class: its members' paper, with the largest margin of any
// member on each side; the fallback only where no member names paper.
class ClassFactsTest : public QObject {
    Q_OBJECT

private slots:
    void paperIsOneEveryMemberPrints_data() {
        QTest::addColumn<Members>("members");
        QTest::addColumn<QSize>("paper");
        QTest::addColumn<QMargins>("margins"); // left, top, right, bottom

        QTest::newRow("largest margin of each side")
            << Members{member(21000, 29700, 635, 635, 1270, 1270),
                       member(21000, 29700, 1905, 1270, 635, 3175)}
            << QSize(21000, 29700) << QMargins(1905, 1270, 1270, 3175);
        QTest::newRow("paper of a member that names it")
            << Members{member(0, 0, 0, 0, 0, 0), member(21590, 27940, 635, 635, 635, 635)}
            << QSize(21590, 27940) << QMargins(635, 635, 635, 635);
        QTest::newRow("no member names paper")
            << Members{member(0, 0, 0, 0, 0, 0), member(0, 0, 0, 0, 0, 0)} << QSize(21000, 29700)
            << QMargins(0, 0, 0, 0);
    }

    void paperIsOneEveryMemberPrints() {
        QFETCH(Members, members);
        QFETCH(QSize, paper);
        QFETCH(QMargins, margins);

        const QueueFacts own = member(0, 0, 0, 0, 0, 0);
        const QueueFacts facts = classFacts(own, members);
        QCOMPARE(QSize(facts.mediaWidth, facts.mediaLength), paper);
        QCOMPARE(QMargins(facts.leftMargin, facts.topMargin, facts.rightMargin, facts.bottomMargin),
                 margins);
    }
};

QTEST_APPLESS_MAIN(ClassFactsTest)
#include "test_class_facts.moc"
