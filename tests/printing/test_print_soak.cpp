// Fifty presses of Print in a row in the running program, over a private CUPS
// server: fifty one-page jobs, each the stored photograph exactly, and no
// resident memory kept from one press to the next.
#include "platform/qt/window_fonts.h"
#include "tests/printing/photograph_job.h"
#include "tests/support/private_cups.h"
#include "tests/support/window/running_program.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

using testsupport::PrivateCups;
using testsupport::RunningProgram;

namespace {

constexpr int kPresses = 50;
constexpr qint64 kGrowthBound = 5 * 1024 * 1024;

// AddressSanitizer holds freed memory back in quarantine, so resident memory
// tells nothing about leaks there; the leak checker covers them instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryMeans = false;
#else
constexpr bool kResidentMemoryMeans = true;
#endif

// This process's resident set, from the second field of /proc/self/statm.
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : -1;
}

} // namespace

class PrintSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::installFontSubstitutions(); }

    void fiftyPressesGiveFiftyExactJobs() {
        PrivateCups cups;
        cups.addQueue("Atelier");
        cups.setDefault("Atelier");
        RunningProgram program;
        QVERIFY(program.start());
        program.click("Picture2");

        qint64 baseline = 0;
        for (int press = 1; press <= kPresses; ++press) {
            // The queue's file holds the last job only: each job is read before the next.
            QFile::remove(cups.outputPath("Atelier"));
            program.click("Command2");
            QVERIFY(cups.waitForJobs());
            QVERIFY(program.errors().empty());
            QCOMPARE(cups.jobCount("Atelier"), press);
            testsupport::verifyLosslessPhotographPage(cups.output("Atelier"), 2);
            if (QTest::currentTestFailed()) {
                qWarning("The job of press %d is wrong", press);
                return;
            }
            if (press == 1)
                baseline = residentBytes();
        }

        if constexpr (kResidentMemoryMeans) {
            const qint64 growth = residentBytes() - baseline;
            QVERIFY(baseline > 0);
            QVERIFY2(growth < kGrowthBound,
                     qPrintable(QStringLiteral("%1 bytes more resident after %2 presses")
                                    .arg(growth)
                                    .arg(kPresses - 1)));
        }
    }
};

QTEST_MAIN(PrintSoak)
#include "test_print_soak.moc"
