/*
 * Checks FillPrinterList. It looks up the default printer the way GetDefaultPrinter does, then
 * adds every installed printer's device name to Combo1 in order. It makes current each entry whose
 * printer's name equals the default's, so the last such entry wins. Call traces show that names
 * are read from the printers again for every comparison, and injected failures must stop the fill
 * while keeping the entries already added.
 */
#include "printing_fixture.h"

#include <QTest>

class PrinterListTest : public QObject {
    Q_OBJECT

private slots:
    void listsEveryPrinterWithLastDefaultEntryCurrent_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArrayList>("installed");
        QTest::addColumn<int>("current");

        const QByteArrayList abc{"A", "B", "C"};
        // Every installed name becomes an entry whatever the default is; only the current index
        // depends on it, and fields after the first comma are ignored.
        QTest::newRow("default in the middle") << QByteArray("B,winspool,Ne01:") << abc << 1;
        QTest::newRow("default last") << QByteArray("C") << abc << 2;
        // B at indexes 0 and 2 both match, and making each match current leaves index 2.
        QTest::newRow("default named twice, last entry current")
            << QByteArray("B") << QByteArrayList{"B", "A", "B"} << 2;
        // Only the exact B at index 1 matches; b and B with a trailing blank stay unmatched.
        QTest::newRow("case or trailing blank don't match")
            << QByteArray("B") << QByteArrayList{"b", "B", "B "} << 1;
        // Absent and empty values both leave no entry current here, since no printer in abc has
        // the empty name.
        QTest::newRow("no default entry, none current") << kAbsent << abc << -1;
        QTest::newRow("empty default entry, none current") << QByteArray("") << abc << -1;
        QTest::newRow("default not installed, none current") << QByteArray("D") << abc << -1;
        QTest::newRow("no printer installed") << QByteArray("A") << QByteArrayList{} << -1;
    }
    void listsEveryPrinterWithLastDefaultEntryCurrent() {
        QFETCH(QByteArray, value);
        QFETCH(QByteArrayList, installed);
        QFETCH(int, current);
        PrintingFixture f;
        f.install(installed);
        f.setProfile(value);

        f.form.FillPrinterList();

        QCOMPARE(byteStrings(f.list().entries()), installed);
        QCOMPARE(f.list().currentIndex(), current);
    }

    void readsNamesAfreshForEveryComparison_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("expected");

        // These six lines are the default lookup, which stops on B.
        const QStringList lookupOfB{
            "GetProfileStringA windows device ,,, 254",
            "EnumeratePrinters",
            "Next A",
            "GetDeviceName A",
            "Next B",
            "GetDeviceName B",
        };
        // For each printer, the name is read to add it, then that printer's name and the default's
        // are read again to compare. On B's match the entry count is read, and entry count - 1 = 1
        // is made current. The final bare Next ends the walk.
        QTest::newRow("with a default printer") << QByteArray("B,x,y")
                                                << lookupOfB + QStringList{
                                                                   "EnumeratePrinters",
                                                                   "Next A",
                                                                   "GetDeviceName A",
                                                                   "AddEntry Combo1 A",
                                                                   "GetDeviceName A",
                                                                   "GetDeviceName B",
                                                                   "Next B",
                                                                   "GetDeviceName B",
                                                                   "AddEntry Combo1 B",
                                                                   "GetDeviceName B",
                                                                   "GetDeviceName B",
                                                                   "EntryCount Combo1",
                                                                   "SetCurrentIndex Combo1 1",
                                                                   "Next",
                                                               };
        // An empty value gives no default printer, so there is no lookup walk and no comparisons:
        // each name is read once, to add it.
        QTest::newRow("without a default printer")
            << QByteArray("")
            << QStringList{
                   "GetProfileStringA windows device ,,, 254",
                   "EnumeratePrinters",
                   "Next A",
                   "GetDeviceName A",
                   "AddEntry Combo1 A",
                   "Next B",
                   "GetDeviceName B",
                   "AddEntry Combo1 B",
                   "Next",
               };
    }
    void readsNamesAfreshForEveryComparison() {
        QFETCH(QByteArray, value);
        QFETCH(QStringList, expected);
        PrintingFixture f;
        f.install({"A", "B"});
        f.profile.setDevice(value.toStdString());

        f.form.FillPrinterList();

        QCOMPARE(qStrings(f.recorder.lines()), expected);
    }

    void failureStopsFillKeepingWhatWasDone_data() {
        QTest::addColumn<QString>("failOperation");
        QTest::addColumn<QString>("failTarget");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("reportedCount"); // what EntryCount reports, 0 for the truth
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("lastCall");
        QTest::addColumn<QByteArrayList>("entries");
        QTest::addColumn<int>("current");

        const int overflow = static_cast<int>(platform::ErrorNumber::Overflow);
        // Failures injected without an error number are expected to surface as InternalError.
        const int injected = static_cast<int>(platform::ErrorNumber::InternalError);
        // A reported count of -32768 overflows when the current index is derived from it. A has
        // already been added by then, so A stays with no entry current.
        QTest::newRow("entry count of -32768 overflows")
            << QString() << QString() << 0 << -32768 << overflow << "EntryCount Combo1"
            << QByteArrayList{"A"} << -1;
        // The first read of A's name belongs to the default lookup, so failing it stops before any
        // entry is added.
        QTest::newRow("failing default lookup adds nothing")
            << "GetDeviceName"
            << "A" << 1 << 0 << injected << "GetDeviceName A" << QByteArrayList{} << -1;
        // The second AddEntry is B's; A was added and made current before it.
        QTest::newRow("failing entry keeps the entries and current entry before it")
            << "AddEntry"
            << "Combo1" << 2 << 0 << injected << "AddEntry Combo1" << QByteArrayList{"A"} << 0;
        // Failing the step to B keeps A, which had already matched the default A and become
        // current.
        QTest::newRow("failing walk step keeps the entries before it")
            << "Next"
            << "B" << 1 << 0 << injected << "Next B" << QByteArrayList{"A"} << 0;
    }
    void failureStopsFillKeepingWhatWasDone() {
        QFETCH(QString, failOperation);
        QFETCH(QString, failTarget);
        QFETCH(int, occurrence);
        QFETCH(int, reportedCount);
        QFETCH(int, error);
        QFETCH(QString, lastCall);
        QFETCH(QByteArrayList, entries);
        QFETCH(int, current);
        PrintingFixture f;
        f.install({"A", "B"});
        f.profile.setDevice("A");
        // reportEntryCount replaces the true count only in rows that give one.
        if (reportedCount != 0)
            f.list().reportEntryCount(static_cast<std::int16_t>(reportedCount));
        if (!failOperation.isEmpty())
            f.recorder.failAt(failOperation.toStdString(), failTarget.toStdString(), occurrence);

        QCOMPARE(errorNumberOf([&] { f.form.FillPrinterList(); }), error);

        QCOMPARE(QString::fromStdString(f.recorder.calls().back()), lastCall);
        QCOMPARE(byteStrings(f.list().entries()), entries);
        QCOMPARE(f.list().currentIndex(), current);
    }
};

QTEST_APPLESS_MAIN(PrinterListTest)
#include "test_printer_list.moc"
