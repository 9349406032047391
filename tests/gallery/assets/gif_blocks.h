#pragma once

#include <QByteArray>
#include <QList>

// The block structure of a GIF file, read byte by byte.
struct GifBlocks {
    QByteArray version;
    int screenWidth = 0;
    int screenHeight = 0;
    int screenFlags = 0;
    int background = 0;
    int aspect = 0;

    struct Block {
        int introducer = 0; // 0x21 extension, 0x2C image, 0x3B trailer
        int label = 0;      // the extension label
        QByteArray head;    // an extension's first sub-block, or an image's 9 descriptor bytes
        int minimumCodeSize = 0;
        int subBlocks = 0; // data sub-blocks after the head
    };
    QList<Block> blocks;
    bool complete = false; // ended with the trailer and nothing after it
    QByteArray error;
};

GifBlocks readGifBlocks(const QByteArray& bytes);
