/*
 * Checks the Windows-style profile lookup that platform::CupsProfile offers on CUPS.
 * GetProfileStringA for section "windows" and key "device" gives the default printer as a
 * comma-separated entry. The printer comes from LPDEST first, then PRINTER, then the server
 * default. When there is none, the call falls back to the ",,," default passed in. Every read goes
 * through readEntry, which pre-fills a 254-byte buffer so a test can see how far the call wrote.
 * One private CUPS server is built for the whole class, and cleanup clears both variables after
 * each test or data row.
 */
#include "platform/cups/cups_profile.h"
#include "tests/support/private_cups.h"

#include <QTest>

#include <memory>

using testsupport::PrivateCups;

namespace {

// Filler byte written across the buffer before each call; a byte still equal to it was never
// written, which is how sizeZeroCopiesNothing shows the call touched nothing.
constexpr char kUntouched = '#';

struct Read {
    QByteArray text; // the buffer up to its NUL, or all of it without one
    // The count GetProfileStringA returned; the tests expect it to equal text.size(), so it leaves
    // out the terminating NUL, e.g. 3 for ",,,".
    std::uint32_t copied;
};

// The call is told that only size bytes are available, although the real buffer is always 254
// bytes, so a small size leaves marker bytes where writing stopped; ",,," is the default it falls
// back to when the entry is absent.
Read readEntry(const char* section, const char* key, std::uint32_t size) {
    QByteArray buffer(254, kUntouched);
    const std::uint32_t copied =
        platform::CupsProfile().GetProfileStringA(section, key, ",,,", buffer.data(), size);
    // With no NUL written (size 0), the whole buffer, still all markers, becomes the text.
    const qsizetype end = buffer.indexOf('\0');
    return {end < 0 ? buffer : buffer.left(end), copied};
}

} // namespace

// The default-printer entry read from a private CUPS server with queues Alpha
// and Beta, Beta being the server's default.
class CupsProfileTest : public QObject {
    Q_OBJECT

private slots:
    // Built once for all tests; the two tests that need a different setup make their own
    // PrivateCups while this one still exists.
    void initTestCase() {
        cups_ = std::make_unique<PrivateCups>();
        cups_->addQueue("Alpha");
        cups_->addQueue("Beta");
        cups_->setDefault("Beta");
    }

    void cleanupTestCase() { cups_.reset(); }

    // PRINTER and LPDEST are process-wide, so without this a row that sets them would change the
    // next row's server-default case.
    void cleanup() {
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }

    void defaultPrinterEntry_data() {
        QTest::addColumn<QByteArray>("printerVariable");
        QTest::addColumn<QByteArray>("lpdestVariable");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("server default") << QByteArray() << QByteArray() << QByteArray("Beta");
        QTest::newRow("PRINTER") << QByteArray("Alpha") << QByteArray() << QByteArray("Alpha");
        QTest::newRow("LPDEST over PRINTER")
            << QByteArray("Beta") << QByteArray("Alpha") << QByteArray("Alpha");
        QTest::newRow("name as the server spells it")
            << QByteArray("alpha") << QByteArray() << QByteArray("Alpha");
        QTest::newRow("PRINTER names a missing queue: absent")
            << QByteArray("gone") << QByteArray() << QByteArray();
    }

    void defaultPrinterEntry() {
        QFETCH(QByteArray, printerVariable);
        QFETCH(QByteArray, lpdestVariable);
        QFETCH(QByteArray, expected);
        // A null QByteArray in the data means leave the variable unset.
        if (!printerVariable.isNull())
            qputenv("PRINTER", printerVariable);
        if (!lpdestVariable.isNull())
            qputenv("LPDEST", lpdestVariable);

        const Read read = readEntry("windows", "device", 254);
        if (expected.isNull()) {
            QCOMPARE(read.text, ",,,");
        } else {
            // Only the first comma-separated field is compared exactly; the rest must just supply
            // at least two more fields, e.g. "Beta,talvo,cups" gives Beta and two commas.
            QCOMPARE(read.text.split(',').value(0), expected);
            QVERIFY(read.text.count(',') >= 2);
        }
        // Holds for both the found entry and the ",,," fallback.
        QCOMPARE(read.copied, std::uint32_t(read.text.size()));
    }

    void valueIsCutToTheBuffer_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("ample") << 254 << QByteArray("Beta,talvo,cups");
        // The entry is 15 bytes; with size 15 one byte goes to the NUL, leaving 14 bytes of text,
        // and size 1 leaves room for the NUL only.
        QTest::newRow("one byte short") << 15 << QByteArray("Beta,talvo,cup");
        QTest::newRow("room for the NUL alone") << 1 << QByteArray("");
    }

    void valueIsCutToTheBuffer() {
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        const Read read = readEntry("windows", "device", std::uint32_t(size));
        QCOMPARE(read.text, expected);
        QCOMPARE(read.copied, std::uint32_t(expected.size()));
    }

    // With size 0 not even a NUL may be written: the count is 0 and all 254 marker bytes stay
    // intact.
    void sizeZeroCopiesNothing() {
        const Read read = readEntry("windows", "device", 0);
        QCOMPARE(read.copied, 0u);
        QCOMPARE(read.text, QByteArray(254, kUntouched));
    }

    void otherEntriesAreAbsent_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("other key") << QByteArray("windows") << QByteArray("printer");
        QTest::newRow("other section") << QByteArray("devices") << QByteArray("device");
    }

    void otherEntriesAreAbsent() {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QCOMPARE(readEntry(section.constData(), key.constData(), 254).text, ",,,");
    }

    void noDefaultPrinterLeavesTheEntryAbsent() {
        PrivateCups withoutDefault;
        withoutDefault.addQueue("Alpha");
        // The class-wide server still has Beta as default, yet this read must find no entry while
        // withoutDefault, holding only Alpha and no default, exists.
        const Read read = readEntry("windows", "device", 254);
        QCOMPARE(read.text, ",,,");
        QCOMPARE(read.copied, 3u);
    }

    // The entry's first field ends at the first comma, so "P,Q,..." would name P.
    void defaultWhoseNameHoldsACommaLeavesTheEntryAbsent() {
        PrivateCups commas;
        commas.addQueue("P,Q");
        // A queue named P exists too, so writing the name into the entry would make its first
        // field name that other printer.
        commas.addQueue("P");
        commas.setDefault("P,Q");
        QCOMPARE(readEntry("windows", "device", 254).text, ",,,");
    }

private:
    std::unique_ptr<PrivateCups> cups_;
};

QTEST_GUILESS_MAIN(CupsProfileTest)
#include "test_cups_profile.moc"
