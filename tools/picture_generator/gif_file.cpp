#include "gif_file.h"

#include <gif_lib.h>

#include <stdexcept>
#include <vector>

namespace {

int bitsFor(std::size_t colours) {
    int bits = 1;
    while ((std::size_t{1} << bits) < colours)
        ++bits;
    return bits;
}

} // namespace

void writeGif(const std::string& path, const IndexedPicture& picture) {
    const int width = picture.pixels.width();
    const int height = picture.pixels.height();
    const int bits = bitsFor(picture.palette.size());

    std::vector<GifColorType> colours(std::size_t{1} << bits);
    for (std::size_t i = 0; i < picture.palette.size(); ++i)
        colours[i] = {picture.palette[i].r, picture.palette[i].g, picture.palette[i].b};

    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (gif == nullptr)
        throw std::runtime_error("cannot create " + path + ": " + GifErrorString(error));
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());

    // giflib writes GIF87a unless told otherwise; the control block needs 89a.
    EGifSetGifVersion(gif, true);
    // The colour resolution is the table's own depth; the screen copies the map.
    bool ok = map != nullptr && EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK;
    // Disposal 0, no user input, no transparent colour (index 0), no delay.
    // Built by hand: EGifGCBToExtension would store index 255 for "none".
    GifByteType control[4] = {0, 0, 0, 0};
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    for (int y = 0; ok && y < height; ++y) {
        for (int x = 0; x < width; ++x)
            row[static_cast<std::size_t>(x)] = picture.pixels.at(x, y);
        ok = EGifPutLine(gif, row.data(), width) == GIF_OK;
    }
    if (!ok)
        error = gif->Error;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok)
        throw std::runtime_error("cannot write " + path + ": " + GifErrorString(error));
}
