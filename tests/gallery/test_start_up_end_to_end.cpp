// The program comes up ready over a real CUPS server: every queue listed in
// the server's order with the default current, photograph 1 selected.
#include "platform/qt/window_fonts.h"
#include "tests/support/cups_server_scope.h"
#include "tests/support/free_port.h"
#include "tests/support/private_cups.h"
#include "tests/support/window/running_program.h"

#include <QTest>

using testsupport::PrivateCups;
using testsupport::RunningProgram;

// Runs the real program against a private CUPS server that is rebuilt for each test.
class StartUpEndToEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateCups> cups;

    // Checks shared by every successful start: Picture1 is marked and shows its _on picture, the
    // others are unmarked, photograph 1 is ready to print, and its title is shown.
    static void verifyPhotographOneSelected(const RunningProgram& program) {
        QCOMPARE(program.box("Picture1").selectionMark(), 1);
        QCOMPARE(program.box("Picture1").heldPicture().name(), std::string("Picture1_on.bmp"));
        for (const char* grey : {"Picture2", "Picture3", "Picture4"})
            QCOMPARE(program.box(grey).selectionMark(), 0);
        QCOMPARE(program.box("Picture_print").heldPicture().name(),
                 std::string("Picture1_print.bmp"));
        QCOMPARE(program.text("Label3"), QStringLiteral("Ledovcová řeka"));
    }

private slots:
    void initTestCase() { platform::installFontSubstitutions(); }
    void init() { cups = std::make_unique<PrivateCups>(); }
    void cleanup() { cups.reset(); }

    void listsEveryQueueWithTheServerDefaultCurrent() {
        for (const char* queue : {"Atelier", "Kancelar", "Zasedacka"})
            cups->addQueue(queue);
        cups->setDefault("Kancelar");
        RunningProgram program;
        QVERIFY(program.start());
        QCOMPARE(program.entries(), (QStringList{"Atelier", "Kancelar", "Zasedacka"}));
        // The default Kancelar is the second of three queues, so its index is 1.
        QCOMPARE(program.list().currentIndex(), 1);
        QCOMPARE(program.list().currentText(), QStringLiteral("Kancelar"));
        verifyPhotographOneSelected(program);
        QVERIFY(program.errors().empty());
    }

    void defaultNamingNoQueueLeavesNoEntryCurrent() {
        cups->addQueue("Atelier");
        cups->addQueue("Kancelar");
        cups->setDefault("Atelier");
        // PRINTER names a queue the server lacks. The program inherits it at start, and it is
        // removed before QVERIFY so that a failed start cannot leave it set for later tests.
        qputenv("PRINTER", "Vzdaleny");
        RunningProgram program;
        const bool started = program.start();
        qunsetenv("PRINTER");
        QVERIFY(started);
        QCOMPARE(program.entries(), (QStringList{"Atelier", "Kancelar"}));
        // With no matching queue, no entry is current, but both queues are still listed.
        QCOMPARE(program.list().currentIndex(), -1);
        verifyPhotographOneSelected(program);
    }

    // CUPS lists queues by name, whatever order they were added in.
    void listsTwoHundredQueuesInTheServerOrder() {
        constexpr int count = 200;
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("Tiskarna%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        for (int i = 0; i < count; ++i)
            cups->addQueue(names[i * 37 % count]); // 37 and 200 are coprime: each once
        cups->setDefault("Tiskarna137");
        RunningProgram program;
        QVERIFY(program.start());
        QCOMPARE(program.entries(), names);
        // Tiskarna137 is names[136] in the sorted list.
        QCOMPARE(program.list().currentIndex(), 136);
        QCOMPARE(program.list().currentText(), QStringLiteral("Tiskarna137"));
        verifyPhotographOneSelected(program);
        QVERIFY(program.errors().empty());
    }

    void comesUpWithNoPrinterAtAll() {
        RunningProgram program;
        QVERIFY(program.start());
        // With no queue at all, the window still comes up ready, with an empty list and no errors.
        QCOMPARE(program.list().count(), 0);
        QCOMPARE(program.list().currentIndex(), -1);
        verifyPhotographOneSelected(program);
        QVERIFY(program.errors().empty());
    }

    // A server that is named but does not answer is no empty list: start-up
    // ends in a run-time error that names it.
    void unreachableServerIsARunTimeErrorAtStartUp() {
        const QString server = testsupport::closedServer();
        // While scope lives, the program is pointed at a server that does not answer; start fails
        // with exactly one error, which names that server.
        const testsupport::CupsServerScope scope(server);
        RunningProgram program;
        QVERIFY(!program.start());
        QCOMPARE(program.errors().size(), std::size_t{1});
        const QString description = QString::fromStdString(program.errors()[0].description());
        QVERIFY2(description.contains("print server " + server + ": it does not answer"),
                 qPrintable(description));
    }

    // Clicks reach the thumbnails through where hidden holders are designed.
    void clicksSelectThroughHiddenHolders_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("selected");
        // Points are in form coordinates, at places where a hidden holder lies over the area.
        QTest::newRow("Picture2 where Picture2_on lies") << QPoint(440, 100) << "Picture2";
        QTest::newRow("Picture1 where Picture_print lies") << QPoint(300, 200) << "Picture1";
        QTest::newRow("Picture3 where Picture_print lies") << QPoint(300, 380) << "Picture3";
    }
    void clicksSelectThroughHiddenHolders() {
        QFETCH(QPoint, point);
        QFETCH(QString, selected);
        RunningProgram program;
        QVERIFY(program.start());
        // Photograph 1 is already selected after start-up, so 4 is selected first to make the
        // click's effect visible.
        if (selected == "Picture1")
            program.click("Picture4");
        // childAt returns the visible widget at the point, and the click is mapped from form
        // coordinates into that widget's own coordinates.
        QWidget* target = program.form().childAt(point);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&program.form(), point));
        const std::string name = selected.toStdString();
        QCOMPARE(program.box(name).selectionMark(), 1);
        QCOMPARE(program.box(name).heldPicture().name(), name + "_on.bmp");
    }
};

QTEST_MAIN(StartUpEndToEnd)
#include "test_start_up_end_to_end.moc"
