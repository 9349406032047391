/*
 * Checks the gallery's picture assets byte by byte: the headers and row padding of the bitmaps,
 * the frame around each print picture, the grey palette and grain of the grey thumbnails, that
 * each colour thumbnail is an area reduction of its print picture's inner part, and the block
 * structure of the logo GIF. BitmapFile supplies fields and pixels, AreaSums exact box means over
 * the print picture, and readGifBlocks the GIF's blocks. Each data function adds one row per
 * picture number 1 to 4, and the matching test reads that row's files from ASSETS_DIR.
 */
#include "bitmap_file.h"
#include "gif_blocks.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

QString asset(const QString& name) {
    // ASSETS_DIR is pasted next to a literal, so it must itself be a string literal.
    return QStringLiteral(ASSETS_DIR "/") + name;
}

QString photo(int n, const char* kind) {
    // photo(2, "on") gives "Picture2_on.bmp".
    return QStringLiteral("Picture%1_%2.bmp").arg(n).arg(QLatin1String(kind));
}

struct Frame {
    int left, right, top, bottom;
};

// Frame widths in pixels at the left, right, top and bottom of print picture n, at index n - 1.
const Frame frames[] = {{18, 18, 14, 11}, {18, 18, 14, 11}, {18, 18, 12, 13}, {18, 18, 14, 11}};

const BitmapFile::Rgb frameColour{254, 255, 253};

constexpr int thumbWidth = 170;
constexpr int thumbHeight = 220;

// Luma of a stored colour in thousandths.
int milliLuma(const BitmapFile::Rgb& c) {
    // The weights sum to 1000, so white 255, 255, 255 gives 255000.
    return 299 * c.r + 587 * c.g + 114 * c.b;
}

// Grey level minus the rounded luma of the colour pixel: the grain as stored.
int storedGrain(const BitmapFile& grey, const BitmapFile& colour, int x, int y) {
    // Adding 500 before dividing rounds a non-negative luma to the nearest whole level.
    return grey.index(x, y) - (milliLuma(colour.rgb(x, y)) + 500) / 1000;
}

// Chance that the luma of three independent uniform integers in -63..63
// lies within +-limit.
double grainShareWithin(double limit) {
    // All 127 cubed combinations are counted, so the share is exact.
    long inside = 0;
    long all = 0;
    for (int r = -63; r <= 63; ++r)
        for (int g = -63; g <= 63; ++g)
            for (int b = -63; b <= 63; ++b, ++all)
                if (std::fabs(0.299 * r + 0.587 * g + 0.114 * b) <= limit)
                    ++inside;
    return static_cast<double>(inside) / all;
}

// Exact box averages of a picture region at fractional edges, through the
// integral of the picture (piecewise constant, so the integral is bilinear
// between the corners of its pixels).
class AreaSums {
public:
    // The table has one extra row and column, left at zero, so the recurrence can read index x and
    // y for the pixel at x + 1, y + 1 without checks.
    AreaSums(const BitmapFile& picture, int x0, int y0, int width, int height)
        : width_(width), height_(height),
          sums_(static_cast<std::size_t>(width + 1) * (height + 1) * 3, 0.0) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const BitmapFile::Rgb c = picture.rgb(x0 + x, y0 + y);
                const int v[3] = {c.r, c.g, c.b};
                // Each sum is the pixel plus the sums left of it and above it, minus their
                // overlap, which was counted twice.
                for (int k = 0; k < 3; ++k)
                    at(x + 1, y + 1, k) = v[k] + at(x, y + 1, k) + at(x + 1, y, k) - at(x, y, k);
            }
        }
    }

    double integral(double x, double y, int k) const {
        // Clamping lets the far edge x == width use the last pixel with fx == 1 instead of reading
        // past the table.
        const int i = std::min(static_cast<int>(x), width_ - 1);
        const int j = std::min(static_cast<int>(y), height_ - 1);
        const double fx = x - i;
        const double fy = y - j;
        // Interpolates along x on the two rows, then between them along y.
        const double top = at(i, j, k) + fx * (at(i + 1, j, k) - at(i, j, k));
        const double bottom = at(i, j + 1, k) + fx * (at(i + 1, j + 1, k) - at(i, j + 1, k));
        return top + fy * (bottom - top);
    }

    double mean(double x0, double y0, double x1, double y1, int k) const {
        // Inclusion and exclusion of the four corners gives the region's sum, which is divided by
        // its area; over one whole pixel this returns that pixel's value.
        return (integral(x1, y1, k) - integral(x0, y1, k) - integral(x1, y0, k) +
                integral(x0, y0, k)) /
               ((x1 - x0) * (y1 - y0));
    }

private:
    double& at(int x, int y, int k) {
        return sums_[(static_cast<std::size_t>(y) * (width_ + 1) + x) * 3 + k];
    }
    double at(int x, int y, int k) const {
        return sums_[(static_cast<std::size_t>(y) * (width_ + 1) + x) * 3 + k];
    }

    int width_, height_;
    std::vector<double> sums_;
};

} // namespace

class AssetFilesTest : public QObject {
    Q_OBJECT

private slots:
    void bitmapHeaders_data();
    void bitmapHeaders();
    void rowPaddingIsZero_data();
    void rowPaddingIsZero();
    void frameIsExactAndSharp_data();
    void frameIsExactAndSharp();
    void greyRampShowsGreyLevels_data();
    void greyRampShowsGreyLevels();
    void grainIsCentredUniformLuma_data();
    void grainIsCentredUniformLuma();
    void colourThumbnailIsReducedInnerPicture_data();
    void colourThumbnailIsReducedInnerPicture();
    void logoBlockStructure();
    void logoDecodesOpaque();
};

void AssetFilesTest::bitmapHeaders_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("pixelOffset");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("dataSize");
    QTest::addColumn<int>("colours");
    for (int n = 1; n <= 4; ++n) {
        // A 1240-pixel row at 24 bits is 3720 bytes, a multiple of four, so 1600 rows hold 5952000
        // bytes, plus the 54 header bytes.
        QTest::newRow(qPrintable(photo(n, "print")))
            << photo(n, "print") << 5952054 << 54 << 1240 << 1600 << 24 << 5952000 << 0;
        QTest::newRow(qPrintable(photo(n, "on")))
            << photo(n, "on") << 112694 << 54 << 170 << 220 << 24 << 112640 << 0;
        // The 1078-byte offset is the 54 header bytes plus 256 four-byte colour table entries.
        QTest::newRow(qPrintable(photo(n, "off")))
            << photo(n, "off") << 38918 << 1078 << 170 << 220 << 8 << 37840 << 256;
    }
}

void AssetFilesTest::bitmapHeaders() {
    QFETCH(QString, name);
    QFETCH(int, fileSize);
    QFETCH(int, pixelOffset);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    QFETCH(int, dataSize);
    QFETCH(int, colours);
    const BitmapFile bmp(asset(name));
    QVERIFY(bmp.isValid());
    QCOMPARE(bmp.size(), fileSize);
    QCOMPARE(bmp.signature(), QByteArray("BM"));
    // Offsets follow the standard header: 2 file size, 6 and 8 reserved, 10 pixel offset, 14 info
    // header size, 26 planes, 30 compression, 34 image size, 38 and 42 resolution, 46 colours
    // used, 50 colours important.
    QCOMPARE(bmp.u32(2), quint32(fileSize));
    QCOMPARE(bmp.u16(6), quint16(0));
    QCOMPARE(bmp.u16(8), quint16(0));
    QCOMPARE(bmp.u32(10), quint32(pixelOffset));
    QCOMPARE(bmp.u32(14), quint32(40));
    QCOMPARE(bmp.width(), width);
    QCOMPARE(bmp.height(), height); // positive: bottom-up rows
    QCOMPARE(bmp.u16(26), quint16(1));
    QCOMPARE(bmp.bitsPerPixel(), bits);
    QCOMPARE(bmp.u32(30), quint32(0));
    QCOMPARE(bmp.u32(34), quint32(dataSize));
    QCOMPARE(bmp.u32(38), quint32(0));
    QCOMPARE(bmp.u32(42), quint32(0));
    QCOMPARE(bmp.u32(46), quint32(colours));
    QCOMPARE(bmp.u32(50), quint32(colours));
    // Pixel data ends the file exactly, with nothing after it.
    QCOMPARE(pixelOffset + dataSize, fileSize);
}

void AssetFilesTest::rowPaddingIsZero_data() {
    QTest::addColumn<QString>("name");
    // Print pictures are left out: their rows need no padding, so stride > used would fail.
    for (int n = 1; n <= 4; ++n) {
        QTest::newRow(qPrintable(photo(n, "on"))) << photo(n, "on");
        QTest::newRow(qPrintable(photo(n, "off"))) << photo(n, "off");
    }
}

void AssetFilesTest::rowPaddingIsZero() {
    QFETCH(QString, name);
    QFile file(asset(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const BitmapFile bmp(asset(name));
    const int used = bmp.width() * bmp.bitsPerPixel() / 8;
    // For 170 pixels this is 510 used and 512 stride at 24 bits, and 170 and 172 at 8 bits.
    const int stride = (used + 3) / 4 * 4;
    QVERIFY(stride > used);
    // Only the padding bytes are read, so rows are indexed in stored order.
    for (int row = 0; row < bmp.height(); ++row)
        for (int i = used; i < stride; ++i)
            QCOMPARE(int(bytes[bmp.u32(10) + row * stride + i]), 0);
}

void AssetFilesTest::frameIsExactAndSharp_data() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 4; ++n)
        QTest::newRow(qPrintable(photo(n, "print"))) << n;
}

void AssetFilesTest::frameIsExactAndSharp() {
    QFETCH(int, number);
    const Frame f = frames[number - 1];
    const BitmapFile bmp(asset(photo(number, "print")));
    QVERIFY(bmp.isValid());
    QVERIFY(bmp.height() > bmp.width());
    const int right = bmp.width() - f.right;    // first frame column on the right
    const int bottom = bmp.height() - f.bottom; // first frame row at the bottom
    // For picture 1: 1240 - 18 = 1222 and 1222 - 18 = 1204; 1600 - 11 = 1589 and 1589 - 14 = 1575.
    QCOMPARE(right - f.left, 1204);
    QCOMPARE(bottom - f.top, 1575);

    for (int y = 0; y < bmp.height(); ++y) {
        for (int x = 0; x < bmp.width(); ++x) {
            // Every pixel outside the inner rectangle must be exactly the frame colour.
            const bool inner = x >= f.left && x < right && y >= f.top && y < bottom;
            if (!inner && !(bmp.rgb(x, y) == frameColour))
                QFAIL(qPrintable(QStringLiteral("frame pixel %1,%2 differs").arg(x).arg(y)));
        }
    }

    // The picture starts at once at each inner edge: its outermost rows and
    // columns are neither frame-coloured nor a drawn line of one colour.
    struct Edge {
        int x0, y0, dx, dy, length;
    };
    // The top row, bottom row, left column and right column of the inner picture.
    const Edge edges[] = {{f.left, f.top, 1, 0, 1204},
                          {f.left, bottom - 1, 1, 0, 1204},
                          {f.left, f.top, 0, 1, 1575},
                          {right - 1, f.top, 0, 1, 1575}};
    for (const Edge& e : edges) {
        int frameLike = 0;
        QSet<int> colours;
        for (int i = 0; i < e.length; ++i) {
            const BitmapFile::Rgb c = bmp.rgb(e.x0 + i * e.dx, e.y0 + i * e.dy);
            frameLike += c == frameColour;
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
        // For a 1204-pixel edge, 1204 / 100 = 12, so at most 11 pixels may match the frame colour.
        QVERIFY(frameLike < e.length / 100);
        QVERIFY(colours.size() > 10);
    }
}

void AssetFilesTest::greyRampShowsGreyLevels_data() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 4; ++n)
        QTest::newRow(qPrintable(photo(n, "off"))) << n;
}

void AssetFilesTest::greyRampShowsGreyLevels() {
    QFETCH(int, number);
    const QString path = asset(photo(number, "off"));
    const BitmapFile bmp(path);
    QVERIFY(bmp.isValid());
    // Entry k is blue, green and red all k with a zero reserved byte, so the palette is a grey
    // ramp.
    for (int k = 0; k < 256; ++k) {
        const std::uint8_t* entry = bmp.colourTableEntry(k);
        QCOMPARE(int(entry[0]), k);
        QCOMPARE(int(entry[1]), k);
        QCOMPARE(int(entry[2]), k);
        QCOMPARE(int(entry[3]), 0);
    }
    // A standard decoder shows byte k as grey k.
    const QImage decoded(path);
    // QImage decodes the file independently of BitmapFile, checking the palette as a decoder
    // applies it.
    QCOMPARE(decoded.size(), QSize(thumbWidth, thumbHeight));
    for (int y = 0; y < thumbHeight; ++y)
        for (int x = 0; x < thumbWidth; ++x) {
            const int k = bmp.index(x, y);
            if (decoded.pixel(x, y) != qRgb(k, k, k))
                QFAIL(
                    qPrintable(QStringLiteral("pixel %1,%2 is not grey %3").arg(x).arg(y).arg(k)));
        }
}

void AssetFilesTest::grainIsCentredUniformLuma_data() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 4; ++n)
        QTest::newRow(qPrintable(photo(n, "off"))) << n;
}

void AssetFilesTest::grainIsCentredUniformLuma() {
    QFETCH(int, number);
    const BitmapFile grey(asset(photo(number, "off")));
    const BitmapFile colour(asset(photo(number, "on")));
    QVERIFY(grey.isValid() && colour.isValid());

    // Clipping cannot reach pixels whose luma is at least 63 from either end.
    auto unclipped = [&](int x, int y) {
        const int luma = milliLuma(colour.rgb(x, y));
        // In thousandths these are levels 64 to 191, so grain of up to 63 either way stays within
        // 1 to 254.
        return luma >= 64000 && luma <= 191000;
    };
    double sum = 0.0;
    double squares = 0.0;
    int count = 0;
    int within20 = 0;
    int largest = 0;
    for (int y = 0; y < thumbHeight; ++y) {
        for (int x = 0; x < thumbWidth; ++x) {
            const int g = storedGrain(grey, colour, x, y);
            // The largest grain is taken over all pixels, clipped or not.
            largest = std::max(largest, std::abs(g));
            // The statistics use only unclipped pixels, where clipping cannot have shortened the
            // grain.
            if (!unclipped(x, y))
                continue;
            sum += g;
            squares += double(g) * g;
            within20 += std::abs(g) <= 20;
            ++count;
        }
    }
    QVERIFY2(largest <= 63, qPrintable(QString::number(largest)));
    QVERIFY2(count > 5000, qPrintable(QString::number(count)));
    const double mean = sum / count;
    const double deviation = std::sqrt(squares / count - mean * mean);
    QVERIFY2(std::fabs(mean) < 1.0, qPrintable(QString::number(mean)));
    // Uniform integers in -63..63 have variance (127 * 127 - 1) / 12 = 1344; the luma weights give
    // 1344 * (0.299² + 0.587² + 0.114²), about 601, a deviation near 24.5.
    QVERIFY2(deviation > 23.0 && deviation < 26.0, qPrintable(QString::number(deviation)));
    // The spread of a luma of three uniform values: flat near 0, thin tails.
    const double expected = grainShareWithin(20.5);
    // The observed share of grains within 20 must lie within three percentage points of the
    // model's share.
    QVERIFY2(std::fabs(double(within20) / count - expected) < 0.03,
             qPrintable(QStringLiteral("%1 vs %2").arg(double(within20) / count).arg(expected)));

    // Each pixel's grain is drawn anew: no correlation with its neighbours.
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        // Pearson correlation of each grain with its right neighbour, then with the one below.
        double sab = 0.0, sa = 0.0, sb = 0.0, saa = 0.0, sbb = 0.0;
        int pairs = 0;
        for (int y = 0; y + dy < thumbHeight; ++y) {
            for (int x = 0; x + dx < thumbWidth; ++x) {
                // A pair counts only when both its pixels are unclipped.
                if (!unclipped(x, y) || !unclipped(x + dx, y + dy))
                    continue;
                const double a = storedGrain(grey, colour, x, y);
                const double b = storedGrain(grey, colour, x + dx, y + dy);
                sab += a * b;
                sa += a;
                sb += b;
                saa += a * a;
                sbb += b * b;
                ++pairs;
            }
        }
        const double cov = sab / pairs - (sa / pairs) * (sb / pairs);
        const double r = cov / std::sqrt((saa / pairs - (sa / pairs) * (sa / pairs)) *
                                         (sbb / pairs - (sb / pairs) * (sb / pairs)));
        QVERIFY2(std::fabs(r) < 0.05, qPrintable(QString::number(r)));
    }
}

void AssetFilesTest::colourThumbnailIsReducedInnerPicture_data() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 4; ++n)
        QTest::newRow(qPrintable(photo(n, "on"))) << n;
}

void AssetFilesTest::colourThumbnailIsReducedInnerPicture() {
    QFETCH(int, number);
    const Frame f = frames[number - 1];
    const BitmapFile full(asset(photo(number, "print")));
    const BitmapFile thumb(asset(photo(number, "on")));
    QVERIFY(full.isValid() && thumb.isValid());
    // The inner picture of 1204 by 1575 pixels, without the frame.
    const AreaSums inner(full, f.left, f.top, 1204, 1575);

    // Find the left and bottom strips, within the allowed ranges, whose
    // reduction matches best; it must match to rounding.
    int bestMax = 1 << 30;
    double bestBias = 0.0;
    // The candidates drop 4 to 12 columns on the left and 2 to 5 rows at the bottom; the top is
    // kept, since y starts at 0.
    for (int left = 4; left <= 12; ++left) {
        for (int cut = 2; cut <= 5; ++cut) {
            // With left 4, 1200 / 170 ≈ 7.06 print pixels per thumbnail pixel; with cut 5, 1570 /
            // 220 ≈ 7.14.
            const double sx = (1204.0 - left) / thumbWidth;
            const double sy = (1575.0 - cut) / thumbHeight;
            int worst = 0;
            double bias = 0.0;
            // A candidate stops early once it can no longer beat the best found.
            for (int y = 0; y < thumbHeight && worst < bestMax; ++y) {
                for (int x = 0; x < thumbWidth; ++x) {
                    const BitmapFile::Rgb c = thumb.rgb(x, y);
                    const int stored[3] = {c.r, c.g, c.b};
                    for (int k = 0; k < 3; ++k) {
                        // The exact mean of the print pixels, fractions included, that fall under
                        // thumbnail pixel x, y.
                        const double m =
                            inner.mean(left + x * sx, y * sy, left + (x + 1) * sx, (y + 1) * sy, k);
                        const double d = stored[k] - m;
                        // This is zero when the difference is at most half a step: 0.4 gives
                        // ceil(-0.1) = 0 and 0.7 gives ceil(0.2) = 1; a |d| up to 0.5 + 1e-6 still
                        // counts as zero.
                        worst =
                            std::max(worst, static_cast<int>(std::ceil(std::fabs(d) - 0.5 - 1e-6)));
                        bias += d;
                    }
                }
            }
            if (worst < bestMax) {
                bestMax = worst;
                // The mean signed difference over all 170 * 220 * 3 = 112200 channel values.
                bestBias = bias / (thumbWidth * thumbHeight * 3);
            }
        }
    }
    // Each channel is the rounded area mean, off by at most half a step,
    // and the rounding does not shift the brightness.
    QCOMPARE(bestMax, 0);
    QVERIFY2(std::fabs(bestBias) < 0.05, qPrintable(QString::number(bestBias)));
}

void AssetFilesTest::logoBlockStructure() {
    QFile file(asset(QStringLiteral("Image1.gif")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An empty error means the trailer came last, with nothing after it.
    const GifBlocks gif = readGifBlocks(file.readAll());
    QVERIFY2(gif.error.isEmpty(), gif.error.constData());
    QCOMPARE(gif.version, QByteArray("GIF89a"));
    QCOMPARE(gif.screenWidth, 74);
    QCOMPARE(gif.screenHeight, 61);
    QCOMPARE(gif.screenFlags & 0x80, 0x80);   // global colour table
    QCOMPARE((gif.screenFlags >> 4) & 7, 3);  // colour resolution 4 bits
    QCOMPARE(gif.screenFlags & 0x08, 0);      // not sorted
    QCOMPARE(2 << (gif.screenFlags & 7), 16); // 16 entries
    QCOMPARE(gif.background, 0);
    QCOMPARE(gif.aspect, 0);

    // Exactly: one graphic control extension, one image, the trailer.
    QCOMPARE(gif.blocks.size(), 3);
    const GifBlocks::Block& control = gif.blocks[0];
    QCOMPARE(control.introducer, 0x21);
    QCOMPARE(control.label, 0xF9);
    QCOMPARE(control.head,
             QByteArray(4, '\0')); // disposal 0, no input or transparency, delay 0, index 0
    QCOMPARE(control.subBlocks, 0);

    const GifBlocks::Block& image = gif.blocks[1];
    QCOMPARE(image.introducer, 0x2C);
    // Left 0, top 0, 74 x 61, no local table, not interlaced.
    QCOMPARE(image.head, QByteArray::fromHex("000000004a003d0000"));
    QCOMPARE(image.minimumCodeSize, 4);
    QVERIFY(image.subBlocks > 0);

    QCOMPARE(gif.blocks[2].introducer, 0x3B);
    QVERIFY(gif.complete);
}

void AssetFilesTest::logoDecodesOpaque() {
    const QImage logo(asset(QStringLiteral("Image1.gif")));
    QCOMPARE(logo.size(), QSize(74, 61));
    // Matches the control extension above, whose head sets no transparent index.
    QVERIFY(!logo.hasAlphaChannel());
    QSet<QRgb> colours;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            colours.insert(logo.pixel(x, y));
    // A drawn mark in several colours, not a blank or flat image.
    QVERIFY(colours.size() >= 6);
    // At most 16, the size of the global colour table, since the image has no local table.
    QVERIFY(colours.size() <= 16);
}

// Builds a main function that runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(AssetFilesTest)
#include "tst_asset_files.moc"
