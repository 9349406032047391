// The printer list of the running program on a real display, over a private
// CUPS server: where its list of entries opens, and choosing in it.
#include "platform/qt/window_fonts.h"
#include "tests/support/private_cups.h"
#include "tests/support/window/running_program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

using testsupport::PrivateCups;
using testsupport::RunningProgram;

class PrinterListOnDisplay : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateCups> cups;

private slots:
    void initTestCase() { platform::installFontSubstitutions(); }
    void init() { cups = std::make_unique<PrivateCups>(); }
    void cleanup() { cups.reset(); }

    // The list opens below its field whichever entry is current, also when it
    // holds more entries than it shows at once; a click then chooses an entry.
    void listOpensBelowItsField_data() {
        QTest::addColumn<int>("queues");
        QTest::addColumn<int>("current");
        QTest::newRow("five queues, the fourth current") << 5 << 3;
        QTest::newRow("forty queues, the thirtieth current") << 40 << 29;
    }
    void listOpensBelowItsField() {
        QFETCH(int, queues);
        QFETCH(int, current);
        QStringList names;
        for (int i = 0; i < queues; ++i)
            names << QStringLiteral("Tiskarna%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        for (const QString& name : names)
            cups->addQueue(name);
        cups->setDefault(names[current]);
        RunningProgram program;
        QVERIFY(program.start());
        QCOMPARE(program.list().currentIndex(), current);

        program.click("Combo1");
        QAbstractItemView* view = program.list().view();
        QTRY_VERIFY(view->isVisible());
        const QRect field(program.list().mapToGlobal(QPoint(0, 0)), program.list().size());
        const QRect opened = view->window()->frameGeometry();
        QVERIFY2(opened.top() >= field.bottom(),
                 qPrintable(QStringLiteral("field at rows %1 to %2, list at rows %3 to %4")
                                .arg(field.top())
                                .arg(field.bottom())
                                .arg(opened.top())
                                .arg(opened.bottom())));

        // A click right after the list opens is taken as part of the opening one.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const QRect entry = view->visualRect(view->model()->index(current - 1, 0));
        QVERIFY(view->viewport()->rect().contains(entry));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(program.list().currentIndex(), current - 1);
        QVERIFY(program.errors().empty());
    }
};

QTEST_MAIN(PrinterListOnDisplay)
#include "test_printer_list_on_display.moc"
