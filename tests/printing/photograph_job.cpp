/*
 * Provides two helpers for tests. storedPhotograph decodes a photograph's print bitmap from the Qt
 * resources and converts it to RGB32. verifyLosslessPhotographPage uses the PDF probe to require
 * one page holding one 1240 × 1600 image of the "image" encoding, and then compares that image,
 * after conversion to RGB32, pixel for pixel with the stored photograph.
 */
#include "tests/printing/photograph_job.h"

#include "tests/platform/cups/pdf_probe.h"

#include <QResource>
#include <QTest>

namespace testsupport {

QImage storedPhotograph(int number) {
    const QResource stored(QStringLiteral(":/assets/Picture%1_print.bmp").arg(number));
    return QImage::fromData(
               QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()), stored.size()))
        .convertToFormat(QImage::Format_RGB32);
}

void verifyLosslessPhotographPage(const QByteArray& pdf, int number) {
    QCOMPARE(pdfprobe::pageInfo(pdf).pages, 1);

    const QList<pdfprobe::ImageInfo> list = pdfprobe::imageList(pdf);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].width, 1240);
    QCOMPARE(list[0].height, 1600);
    QCOMPARE(list[0].encoding, QStringLiteral("image")); // Flate, never jpeg
    const QList<QImage> images = pdfprobe::images(pdf);
    QCOMPARE(images.size(), 1);
    QVERIFY(images[0].convertToFormat(QImage::Format_RGB32) == storedPhotograph(number));
}

} // namespace testsupport
