#include "platform/qt/window_fonts.h"

#include <QString>

#include <cmath>

namespace platform {
namespace {

// Fonts are sized in pixels of the design resolution, where 15 twips make a
// pixel, so that texts fit their boxes whatever the screen's DPI setting.
constexpr double kDesignPixelsPerPoint = 96.0 / 72.0;
constexpr auto kFace = "Liberation Sans";

int designPixels(double points) {
    return static_cast<int>(std::lround(points * kDesignPixelsPerPoint));
}

} // namespace

QFont defaultWindowFont() {
    QFont font(QString::fromLatin1(kFace));
    // 7.5 pt: Liberation Sans at 8.25 pt is wider than the classic face and
    // would need five lines for the longest recommendation.
    font.setPixelSize(designPixels(7.5));
    return font;
}

QFont designedFont(const FontDesign& design) {
    QFont font(QString::fromUtf8(design.face.data(), static_cast<qsizetype>(design.face.size())));
    font.setPixelSize(designPixels(design.pointSize));
    font.setBold(design.bold);
    return font;
}

void installFontSubstitutions() {
    // The classic Windows dialog face does not exist here.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QString::fromLatin1(kFace));
}

} // namespace platform
