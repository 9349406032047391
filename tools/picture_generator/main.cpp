// Writes the thirteen pictures that the program embeds into the folder
// given as the only argument. The output is the same byte for byte on every run.
#include "bmp_file.h"
#include "frame.h"
#include "gif_file.h"
#include "logo.h"
#include "scenes.h"
#include "thumbnail.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

struct Photograph {
    Raster<Rgb8> (*render)(int, int);
    FrameWidths frame;
};

constexpr int innerWidth = 1204;
constexpr int innerHeight = 1575;
constexpr int thumbnailWidth = 170;
constexpr int thumbnailHeight = 220;
// Strips of the inner picture that the thumbnails leave out.
constexpr int thumbnailSkipLeft = 8;
constexpr int thumbnailSkipBottom = 2;

void writePhotograph(const std::string& folder, int number, const Photograph& photo) {
    const std::string stem = folder + "/Picture" + std::to_string(number);
    const Raster<Rgb8> inner = photo.render(innerWidth, innerHeight);
    writeBmp24(stem + "_print.bmp", addFrame(inner, photo.frame));
    const Raster<Rgb8> thumbnail = colourThumbnail(inner, thumbnailSkipLeft, thumbnailSkipBottom,
                                                   thumbnailWidth, thumbnailHeight);
    writeBmp24(stem + "_on.bmp", thumbnail);
    writeBmpGrey(stem + "_off.bmp", greyThumbnail(thumbnail, 7919u * number));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const Photograph photographs[] = {
        {renderGlacierRiver, {18, 18, 14, 11}},
        {renderSunsetTower, {18, 18, 14, 11}},
        {renderEveningPeak, {18, 18, 12, 13}},
        {renderCloudSeaRidge, {18, 18, 14, 11}},
    };
    try {
        for (int i = 0; i < 4; ++i)
            writePhotograph(folder, i + 1, photographs[i]);
        writeGif(folder + "/Image1.gif", drawLogo());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
