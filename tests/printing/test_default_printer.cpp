/*
 * Checks GetDefaultPrinter. It reads the profile's device value and takes the bytes before the
 * first comma. It returns the first installed printer whose device name equals those bytes byte
 * for byte, or a null reference when none does. The count of GetDeviceName calls shows where the
 * walk stops, and a second test shows the profile is read again on every call.
 */
#include "printing_fixture.h"

#include <QTest>

class DefaultPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void findsFirstPrinterNamedByFirstField_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArrayList>("installed");
        QTest::addColumn<int>("expected"); // index of the printer found, -1 for none
        // namesRead counts GetDeviceName calls: 2 when B, the second printer, matches; 3 when all
        // of A, B and C are read without a match; 0 when no walk is made at all.
        QTest::addColumn<int>("namesRead");

        const QByteArrayList abc{"A", "B", "C"};
        const QByteArray longName(300, 'x');
        QTest::newRow("first of several fields") << QByteArray("B,winspool,Ne01:") << abc << 1 << 2;
        QTest::newRow("whole value without a comma") << QByteArray("B") << abc << 1 << 2;
        QTest::newRow("first of equal names")
            << QByteArray("B") << QByteArrayList{"A", "B", "B"} << 1 << 2;
        QTest::newRow("name nobody bears") << QByteArray("D,x,y") << abc << -1 << 3;
        QTest::newRow("letter case counts") << QByteArray("b") << abc << -1 << 3;
        QTest::newRow("trailing blank counts") << QByteArray("B ,x") << abc << -1 << 3;
        QTest::newRow("leading blank counts") << QByteArray(" B") << abc << -1 << 3;
        // An absent entry and an empty value behave differently. The absent one searches for the
        // empty name and finds printer 1, while the empty one returns null without reading any
        // name.
        QTest::newRow("absent entry names the empty device name")
            << kAbsent << QByteArrayList{"A", "", "C"} << 1 << 2;
        QTest::newRow("leading comma names the empty device name")
            << QByteArray(",B") << QByteArrayList{"B", ""} << 1 << 2;
        QTest::newRow("empty value names nobody, without a walk")
            << QByteArray("") << QByteArrayList{"A", ""} << -1 << 0;
        QTest::newRow("no printer installed") << QByteArray("A") << QByteArrayList{} << -1 << 0;
        // The profile is read into 254 bytes, so only 253 of the 300 x's survive. The full
        // 300-byte name at index 0 fails to match and the 253-byte one at index 1 matches.
        QTest::newRow("value cut after 253 bytes")
            << longName << QByteArrayList{longName, longName.left(253)} << 1 << 2;
        QTest::newRow("bytes after a NUL ignored")
            << QByteArray("B\0C,x", 5) << QByteArrayList{QByteArray("B\0C", 3), "B"} << 1 << 2;
        // The spelling at index 0 is stored as UTF-8, so only the raw single-byte letters at index
        // 1 equal the value.
        QTest::newRow("non-UTF-8 bytes compared as they are")
            << QByteArray("Tisk\xe1rna \xe8.1,x")
            << QByteArrayList{"Tiskárna č.1", "Tisk\xe1rna \xe8.1"} << 1 << 2;
    }
    void findsFirstPrinterNamedByFirstField() {
        QFETCH(QByteArray, value);
        QFETCH(QByteArrayList, installed);
        QFETCH(int, expected);
        QFETCH(int, namesRead);
        PrintingFixture f;
        f.install(installed);
        f.setProfile(value);

        const platform::PrinterRef found = f.form.GetDefaultPrinter();

        if (expected < 0)
            QVERIFY(!found);
        else
            QCOMPARE(found.get(), &f.printers.printer(static_cast<std::size_t>(expected)));
        // The walk stops at the first equal name.
        QCOMPARE(f.recorder.linesOf("GetDeviceName").size(), std::size_t(namesRead));
    }

    void readsProfileAfreshOnEveryCall() {
        PrintingFixture f;
        f.install({"A", "B"});
        f.profile.setDevice("A,x,y");
        const platform::PrinterRef first = f.form.GetDefaultPrinter();
        f.profile.setDevice("B");
        const platform::PrinterRef second = f.form.GetDefaultPrinter();

        QCOMPARE(first.get(), &f.printers.printer(0));
        QCOMPARE(second.get(), &f.printers.printer(1));
        // Both calls issue the same read, with the default ",,," and a size of 254, so nothing is
        // kept between calls.
        const QStringList read{"GetProfileStringA windows device ,,, 254"};
        QCOMPARE(qStrings(f.recorder.linesOf("GetProfileStringA")), read + read);
    }
};

QTEST_APPLESS_MAIN(DefaultPrinterTest)
#include "test_default_printer.moc"
