/*
 * Runs the picture generator once into a temporary folder. It checks that the generator writes
 * exactly the thirteen expected files and that each one equals the committed copy in ASSETS_DIR
 * byte for byte. It also checks that the generator exits nonzero with a message on stderr when
 * given no folder or a missing one. initTestCase must succeed first, because the other tests read
 * what it wrote into output_.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The generator must reproduce the committed pictures byte for byte.
class PictureGeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writesExactlyTheThirteenFiles();
    void reproducesCommittedFile_data();
    void reproducesCommittedFile();
    void failsWithoutUsableFolder_data();
    void failsWithoutUsableFolder();

private:
    static QStringList assetNames();
    QTemporaryDir output_;
};

// Four pictures in each of three kinds plus Image1.gif make 4*3+1 = 13 names, for example
// Picture1_print.bmp.
QStringList PictureGeneratorTest::assetNames() {
    QStringList names;
    for (const char* kind : {"print", "on", "off"})
        for (int n = 1; n <= 4; ++n)
            names << QStringLiteral("Picture%1_%2.bmp").arg(n).arg(QLatin1String(kind));
    names << QStringLiteral("Image1.gif");
    return names;
}

void PictureGeneratorTest::initTestCase() {
    QVERIFY(output_.isValid());
    QProcess generator;
    generator.start(QStringLiteral(GENERATOR_PATH), {output_.path()});
    // Allows up to 300,000 ms, five minutes, for a full generation run.
    QVERIFY(generator.waitForFinished(300000));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
}

void PictureGeneratorTest::writesExactlyTheThirteenFiles() {
    // Listed by name, so expected is sorted too before the comparison.
    QStringList written = QDir(output_.path()).entryList(QDir::Files, QDir::Name);
    QStringList expected = assetNames();
    expected.sort();
    QCOMPARE(written, expected);
}

void PictureGeneratorTest::reproducesCommittedFile_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : assetNames())
        QTest::newRow(qPrintable(name)) << name;
}

void PictureGeneratorTest::reproducesCommittedFile() {
    QFETCH(QString, name);
    QFile committed(QStringLiteral(ASSETS_DIR) + QLatin1Char('/') + name);
    QFile generated(output_.filePath(name));
    QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(committed.fileName()));
    QVERIFY2(generated.open(QIODevice::ReadOnly), qPrintable(generated.fileName()));
    const QByteArray a = committed.readAll();
    const QByteArray b = generated.readAll();
    // The sizes are compared first, so the byte loop below never reads past the end of b.
    QCOMPARE(b.size(), a.size());
    qsizetype firstDifference = -1;
    // Stops at the first mismatch. A value of -1 means none was found; otherwise the message
    // reports that byte offset.
    for (qsizetype i = 0; i < a.size() && firstDifference < 0; ++i)
        if (a[i] != b[i])
            firstDifference = i;
    QVERIFY2(firstDifference < 0,
             qPrintable(QStringLiteral("first difference at byte %1").arg(firstDifference)));
}

void PictureGeneratorTest::failsWithoutUsableFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no folder") << QStringList{};
    // A path under a folder that does not exist, inside the valid output folder.
    QTest::newRow("missing folder") << QStringList{output_.filePath(QStringLiteral("missing/x"))};
}

void PictureGeneratorTest::failsWithoutUsableFolder() {
    QFETCH(QStringList, arguments);
    QProcess generator;
    generator.start(QStringLiteral(GENERATOR_PATH), arguments);
    QVERIFY(generator.waitForFinished(30000));
    // Any nonzero code passes, but the generator must also write something on stderr.
    QVERIFY(generator.exitCode() != 0);
    QVERIFY(!generator.readAllStandardError().isEmpty());
}

QTEST_GUILESS_MAIN(PictureGeneratorTest)
#include "tst_picture_generator.moc"
