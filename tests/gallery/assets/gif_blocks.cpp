/*
 * Walks a GIF file's header, logical screen descriptor and blocks with a forward-only cursor. It
 * records each extension and image with its head and its count of data sub-blocks. It stops at the
 * trailer, or with an error text at the first block it cannot read whole.
 */
#include "gif_blocks.h"

namespace {

class Cursor {
public:
    // Keeps a reference, so the bytes must outlive the cursor.
    explicit Cursor(const QByteArray& bytes) : bytes_(bytes) {}
    bool has(qsizetype n) const { return pos_ + n <= bytes_.size(); }
    int byte() { return static_cast<unsigned char>(bytes_[pos_++]); }
    int word() {
        // Read apart because the two operands of | are unsequenced; the low byte comes first.
        const int lo = byte();
        return lo | byte() << 8;
    }
    QByteArray take(qsizetype n) {
        const QByteArray part = bytes_.mid(pos_, n);
        pos_ += n;
        return part;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

// Reads data sub-blocks up to the zero terminator; false if the file ends first.
bool skipSubBlocks(Cursor& in, int& count) {
    while (in.has(1)) {
        const int n = in.byte();
        if (n == 0)
            return true;
        if (!in.has(n))
            return false;
        in.take(n);
        ++count;
    }
    return false;
}

} // namespace

GifBlocks readGifBlocks(const QByteArray& bytes) {
    GifBlocks gif;
    Cursor in(bytes);
    // Six signature bytes and the seven-byte screen descriptor.
    if (!in.has(13)) {
        gif.error = "shorter than header and screen descriptor";
        return gif;
    }
    gif.version = in.take(6);
    gif.screenWidth = in.word();
    gif.screenHeight = in.word();
    gif.screenFlags = in.byte();
    gif.background = in.byte();
    gif.aspect = in.byte();
    // The low three bits N give 2 << N entries of three bytes each: N = 3 means 16 entries, 48
    // bytes.
    if (gif.screenFlags & 0x80)
        in.take(3 * (2 << (gif.screenFlags & 7)));

    while (in.has(1)) {
        GifBlocks::Block block;
        block.introducer = in.byte();
        if (block.introducer == 0x3B) {
            gif.blocks << block;
            // The trailer completes the file only when it is the last byte.
            gif.complete = in.atEnd();
            if (!gif.complete)
                gif.error = "bytes after the trailer";
            return gif;
        }
        bool ok = false;
        if (block.introducer == 0x21 && in.has(2)) {
            block.label = in.byte();
            const int n = in.byte();
            if (in.has(n)) {
                block.head = in.take(n);
                ok = skipSubBlocks(in, block.subBlocks);
            }
        } else if (block.introducer == 0x2C && in.has(10)) {
            block.head = in.take(9);
            if (static_cast<unsigned char>(block.head[8]) & 0x80)
                in.take(3 * (2 << (block.head[8] & 7)));
            // The local table may have used up the bytes checked above, so the code size byte is
            // checked again.
            block.minimumCodeSize = in.has(1) ? in.byte() : 0;
            ok = skipSubBlocks(in, block.subBlocks);
        }
        if (!ok) {
            gif.error = "unknown or cut block";
            return gif;
        }
        gif.blocks << block;
    }
    gif.error = "no trailer";
    return gif;
}
