// The program itself, run as a user runs it: a failed print shows the
// run-time error box, writes the same error to stderr and ends the program
// with a non-zero exit code once the box is closed.
#include "tests/support/private_cups.h"
#include "tests/support/window/xdotool.h"

#include <QProcess>
#include <QTest>

using testsupport::talvoWindows;
using testsupport::xdotool;

class ProgramRunTimeError : public QObject {
    Q_OBJECT

private slots:
    void failedPrintShowsTheBoxAndEndsTheProgram() {
        testsupport::PrivateCups cups;
        cups.addQueue("Atelier");
        cups.setDefault("Atelier");
        cups.stopQueue("Atelier");

        QProcess program;
        program.start(QStringLiteral(TALVO_DEMO_PATH), {});
        QVERIFY(program.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(talvoWindows().size(), 1, 20000);
        const QString window = talvoWindows().constFirst();

        // Press "Tiskni" where the window's design puts it.
        xdotool({"mousemove", "--window", window, "88", "92", "click", "1"});
        // The box takes the focus; Return closes it.
        QTRY_COMPARE_WITH_TIMEOUT(talvoWindows().size(), 2, 20000);
        xdotool({"key", "Return"});

        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(errors.contains("Run-time error '482': ") && errors.contains("stopped"),
                 qPrintable(errors));
        QCOMPARE(cups.jobCount("Atelier"), 0);
    }
};

QTEST_GUILESS_MAIN(ProgramRunTimeError)
#include "test_program_run_time_error.moc"
