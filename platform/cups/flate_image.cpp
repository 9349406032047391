#include "platform/cups/flate_image.h"

#include "platform/runtime_error.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

namespace platform::cups {
namespace {

// A fixed count, so that the stream is the same on every machine.
constexpr int kStrips = 8;
constexpr uchar kSubTag = 1;
constexpr qsizetype kBytesPerPixel = 3;
// Room for the empty block that ends a strip on a byte boundary.
constexpr uLong kFlushRoom = 16;

// Rows [top, bottom) of an image, compressed as raw deflate. It is set up and
// ended on the calling thread, so that the worker thread allocates nothing.
struct Strip {
    Strip() = default;
    Strip(const Strip&) = delete;
    Strip& operator=(const Strip&) = delete;
    ~Strip() { deflateEnd(&stream); }

    int top = 0;
    int bottom = 0;
    z_stream stream{};
    QByteArray deflated;
    uLong adler = 0;    // Adler-32 of the strip's predicted rows
    uLong length = 0;   // their length
    bool ended = false; // the compressor took every byte and wrote all it had
};

// Each row: the Sub tag, then each byte less the one a pixel to its left.
void predictRows(const QImage& pixels, int top, int bottom, uchar* out) {
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        *out++ = kSubTag;
        QRgb left = 0; // left of the first pixel the predictor reads zeros
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = row[x];
            *out++ = static_cast<uchar>(qRed(pixel) - qRed(left));
            *out++ = static_cast<uchar>(qGreen(pixel) - qGreen(left));
            *out++ = static_cast<uchar>(qBlue(pixel) - qBlue(left));
            left = pixel;
        }
    }
}

// All strips but the last end on a byte boundary with the stream left open,
// so that they join up one after another.
void compress(Strip& strip, uchar* rows, bool last) {
    strip.adler = adler32(adler32(0, nullptr, 0), rows, static_cast<uInt>(strip.length));
    strip.stream.next_in = rows;
    strip.stream.avail_in = static_cast<uInt>(strip.length);
    strip.stream.next_out = reinterpret_cast<Bytef*>(strip.deflated.data());
    strip.stream.avail_out = static_cast<uInt>(strip.deflated.size());
    const int result = deflate(&strip.stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    strip.ended = strip.stream.avail_in == 0 && strip.stream.avail_out > 0 &&
                  result == (last ? Z_STREAM_END : Z_OK);
}

} // namespace

QByteArray flateRgbRows(const QImage& image) {
    // One layout of pixels to read; the bitmap decoder gives this one already.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const qsizetype rowBytes = 1 + pixels.width() * kBytesPerPixel;
    QByteArray rows(rowBytes * pixels.height(), Qt::Uninitialized);
    auto* first = reinterpret_cast<uchar*>(rows.data());

    const int count = std::min(kStrips, pixels.height());
    std::array<Strip, kStrips> strips;
    for (int i = 0; i < count; ++i) {
        Strip& strip = strips[i];
        strip.top = pixels.height() * i / count;
        strip.bottom = pixels.height() * (i + 1) / count;
        strip.length = static_cast<uLong>(rowBytes * (strip.bottom - strip.top));
        // Huffman coding alone: after the predictor a photograph's bytes gather
        // near zero, and a search for repeats would cost many times what it saves.
        if (deflateInit2(&strip.stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_HUFFMAN_ONLY) !=
            Z_OK)
            raise(ErrorNumber::OutOfMemory);
        strip.deflated.resize(
            static_cast<qsizetype>(deflateBound(&strip.stream, strip.length) + kFlushRoom));
    }
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < count; ++i) {
            workers.emplace_back([&pixels, &strip = strips[i],
                                  at = first + rowBytes * strips[i].top, last = i == count - 1] {
                predictRows(pixels, strip.top, strip.bottom, at);
                compress(strip, at, last);
            });
        }
    }

    // The zlib header: deflate with a 32 KiB window, fastest level, no dictionary.
    QByteArray stream("\x78\x01", 2);
    uLong adler = adler32(0, nullptr, 0);
    for (int i = 0; i < count; ++i) {
        const Strip& strip = strips[i];
        if (!strip.ended)
            raise(ErrorNumber::PrinterError, "The picture cannot be compressed");
        stream.append(strip.deflated.constData(), static_cast<qsizetype>(strip.stream.total_out));
        adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.length));
    }
    char check[4];
    qToBigEndian(static_cast<quint32>(adler), check);
    return stream.append(check, sizeof check);
}

} // namespace platform::cups
