/*
 * Runs poppler-utils tools on a PDF held in memory and parses what they print. Each public
 * function writes the bytes into a fresh Scratch folder, runs one tool there through Scratch::run,
 * and reads back its standard output or the files it leaves; the folder is removed when the
 * Scratch goes out of scope. A failed write, a tool exiting nonzero or output that cannot be
 * parsed throws std::runtime_error through fail. markedArea is built on renderFirstPage.
 */
#include "pdf_probe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace pdfprobe {
namespace {

[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

// A scratch folder holding the PDF as document.pdf.
class Scratch {
public:
    // Throws if the temporary folder could not be made or not every byte was written; the file is
    // closed when the constructor returns, before any tool reads it.
    explicit Scratch(const QByteArray& pdf) {
        QFile file(path("document.pdf"));
        if (!dir_.isValid() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
            fail("Cannot write the PDF to a scratch folder");
    }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    QString run(const QString& tool, const QStringList& arguments) const {
        QProcess process;
        process.start(tool, arguments);
        // Waits with no timeout; a tool that cannot start also makes waitForFinished false, so it
        // fails here with whatever it wrote to standard error.
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            fail(tool + " failed: " + QString::fromLocal8Bit(process.readAllStandardError()));
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

private:
    QTemporaryDir dir_;
};

} // namespace

PageInfo pageInfo(const QByteArray& pdf) {
    const Scratch scratch(pdf);
    const QString text = scratch.run("pdfinfo", {scratch.path("document.pdf")});
    PageInfo info;
    const auto pages =
        QRegularExpression(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption).match(text);
    // A line such as "Page size: 595 x 842 pts" gives 595 by 842.
    const auto size = QRegularExpression(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)",
                                         QRegularExpression::MultilineOption)
                          .match(text);
    if (!pages.hasMatch() || !size.hasMatch())
        fail("pdfinfo gave no page count or size:\n" + text);
    info.pages = pages.captured(1).toInt();
    info.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

QList<ImageInfo> imageList(const QByteArray& pdf) {
    const Scratch scratch(pdf);
    const QStringList lines =
        scratch.run("pdfimages", {"-list", scratch.path("document.pdf")}).split('\n');
    QList<ImageInfo> list;
    // Two heading lines, then: page num type width height color comp bpc enc ...
    for (const QString& line : lines.mid(2)) {
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        // Rows with fewer than nine fields, such as the empty line after the last row, are
        // skipped.
        if (fields.size() < 9)
            continue;
        list.append(
            {fields[0].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5], fields[8]});
    }
    return list;
}

QList<QImage> images(const QByteArray& pdf) {
    const Scratch scratch(pdf);
    // Netpbm files: written uncompressed, far faster than PNG for photographs.
    scratch.run("pdfimages", {scratch.path("document.pdf"), scratch.path("image")});
    QList<QImage> list;
    const QDir dir(scratch.path(""));
    // The name filter and the QDir::Name sort return the images in the order pdfimages numbered
    // its files.
    for (const QString& name :
         dir.entryList({"image-*.ppm", "image-*.pgm", "image-*.pbm"}, QDir::Files, QDir::Name))
        list.append(QImage(dir.filePath(name)));
    return list;
}

QImage renderFirstPage(const QByteArray& pdf, int dotsPerInch) {
    const Scratch scratch(pdf);
    scratch.run("pdftoppm", {"-r", QString::number(dotsPerInch), "-singlefile",
                             scratch.path("document.pdf"), scratch.path("page")});
    QImage page(scratch.path("page.ppm"));
    if (page.isNull())
        fail("pdftoppm made no page");
    return page;
}

QRectF markedArea(const QByteArray& pdf) {
    // At 144 dpi each point is two pixels, so the result is to half a point: marked pixels 36
    // through 107 across give 18 to 54 pt.
    constexpr int pixelsPerPoint = 2;
    const QImage page = renderFirstPage(pdf, 72 * pixelsPerPoint);
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Unions one-pixel rectangles; an all-white page leaves bounds null, so the result is
            // an empty rectangle at the origin.
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(double(bounds.x()) / pixelsPerPoint, double(bounds.y()) / pixelsPerPoint,
                  double(bounds.width()) / pixelsPerPoint,
                  double(bounds.height()) / pixelsPerPoint);
}

} // namespace pdfprobe
