// The printer list of the running program on a real display, over a private
// CUPS server: where its list of entries opens, and choosing in it.
#include "platform/qt/window_fonts.h"
#include "tests/support/private_cups.h"
#include "tests/support/window/running_program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

using testsupport::PrivateCups;
using testsupport::RunningProgram;

namespace {

// Runs a shell script with a queue's name in $name, given as bytes: QProcess
// takes arguments as text, which cannot hold bytes that are not UTF-8.
bool runWithQueueName(const QString& script, const QByteArray& name, const QStringList& arguments) {
    QProcess shell;
    shell.start("sh", QStringList{"-c", "IFS= read -r name && " + script, "sh"} + arguments);
    shell.write(name + '\n');
    shell.closeWriteChannel();
    const bool done = shell.waitForFinished() && shell.exitStatus() == QProcess::NormalExit &&
                      shell.exitCode() == 0;
    if (!done)
        qWarning() << shell.readAllStandardError();
    return done;
}

} // namespace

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

    // Choosing a queue whose name is not UTF-8, or that begins with a byte-order
    // mark, prints on that queue and on no other.
    void printsOnTheChosenQueueWhateverBytesItsNameHolds_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("0xE9") << QByteArray("Tisk\xE9rna");
        QTest::newRow("0xFF") << QByteArray("Tisk\xFF");
        QTest::newRow("byte-order mark before the default's name")
            << QByteArray("\xEF\xBB\xBF") + "Atelier";
    }
    void printsOnTheChosenQueueWhateverBytesItsNameHolds() {
        QFETCH(QByteArray, name);
        cups->addQueue("Atelier");
        cups->setDefault("Atelier");
        // CUPS keeps a queue's driver in a file named after it; the new queue
        // takes the driver of "Atelier". The server's files named after the new
        // queue are removed with it: they cannot be removed by a name as text.
        const QString output = cups->directory() + "/out/chosen.out";
        QVERIFY(runWithQueueName(R"(lpadmin -p "$name" -E -v "file://$1" -P "$2")", name,
                                 {output, cups->directory() + "/ppd/Atelier.ppd"}));
        const auto removeQueue = qScopeGuard([&] {
            runWithQueueName(R"(lpadmin -x "$name" && rm -f -- "$1"/*/"$name".*)", name,
                             {cups->directory()});
        });
        RunningProgram program;
        QVERIFY(program.start());
        QCOMPARE(program.list().count(), 2);
        // The default's entry is current; the other one is the new queue's.
        const int current = program.list().currentIndex();
        QVERIFY(current == 0 || current == 1);

        program.chooseEntry(1 - current);
        program.click("Command2");
        QVERIFY(cups->waitForJobs());
        QVERIFY(program.errors().empty());
        QCOMPARE(cups->jobCount("Atelier"), 0);
        QVERIFY(QFileInfo(output).size() > 0);
    }
};

QTEST_MAIN(PrinterListOnDisplay)
#include "test_printer_list_on_display.moc"
