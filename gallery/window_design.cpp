/*
 * Describes the main window as data: its caption, its 562 by 552 client size, its bold heading
 * font and 36 controls, each with a rectangle, visibility, tab index, initial content, font role
 * and text colour. The platform layer builds the window from this table, and Form1 finds controls
 * by the names in its first column. Hidden picture boxes hold the colour, grey and full-size
 * bitmaps, named in their content column, that selectPhotograph hands to the four visible
 * thumbnails and to Picture_print.
 */
#include "gallery/window_design.h"

#include <array>

namespace gallery {
namespace {

using platform::ControlDesign;
using enum platform::ControlKind;
// These short aliases for the design enums let each table row fit on one line under its column
// heading.
constexpr auto NoFont = platform::FontRole::None;
constexpr auto Default = platform::FontRole::Default;
constexpr auto Heading = platform::FontRole::Heading;
constexpr auto NoColour = platform::TextColour::None;
constexpr auto WindowText = platform::TextColour::WindowText;
constexpr auto Blue = platform::TextColour::Blue;
// A Hidden control is never on screen. Those here only hold pictures, for example Picture3_on and
// Picture3_off, which supply Picture3's colour and grey images.
constexpr auto Shown = platform::Visibility::Shown;
constexpr auto Hidden = platform::Visibility::Hidden;
// Image1 alone has NoTab; every other row's tab index equals its position, 0 to 34, because the
// rows are in tab order. Combo1's rectangle, 296, 32, 257, 21, is the one bench/reference gives
// its drop-down. Empty content leaves Picture1 to Picture4 and Picture_print blank until a
// selection fills them, and the placeholder texts of Label2, Label3 and Label4 are replaced when
// Form_Load selects photograph 1. Heading labels take headingFont, and only Label15 and Label16
// are blue.
constexpr int NoTab = platform::kNoTabIndex;

// clang-format off
constexpr std::array<ControlDesign, 36> kControls{{
    // name             kind          x    y    w    h   shown   tab  content                   font     colour
    {"Combo1",         DropDownList, 296,  32, 257,  21, Shown,    0, "",                       Default, NoColour},
    {"Picture1",       PictureBox,   208,  80, 170, 220, Shown,    1, "",                       NoFont,  NoColour},
    {"Picture2",       PictureBox,   384,  80, 170, 220, Shown,    2, "",                       NoFont,  NoColour},
    {"Label1",         Label,        208,  32,  81,  17, Shown,    3, "Zvolte tiskárnu:",       Default, WindowText},
    {"Picture2_off",   PictureBox,   424, 160,  49,  57, Hidden,   4, "Picture2_off.bmp",       NoFont,  NoColour},
    {"Picture2_on",    PictureBox,   424,  88,  49,  57, Hidden,   5, "Picture2_on.bmp",        NoFont,  NoColour},
    {"Picture1_on",    PictureBox,   168, 120,  41,  41, Hidden,   6, "Picture1_on.bmp",        NoFont,  NoColour},
    {"Picture1_off",   PictureBox,   160,  48,  41,  41, Hidden,   7, "Picture1_off.bmp",       NoFont,  NoColour},
    {"Picture3",       PictureBox,   208, 304, 170, 220, Shown,    8, "",                       NoFont,  NoColour},
    {"Picture4",       PictureBox,   384, 304, 170, 220, Shown,    9, "",                       NoFont,  NoColour},
    {"Command2",       PushButton,    32,  80, 113,  25, Shown,   10, "Tiskni",                 Default, NoColour},
    {"Picture4_on",    PictureBox,   424, 280,  49,  41, Hidden,  11, "Picture4_on.bmp",        NoFont,  NoColour},
    {"Picture4_off",   PictureBox,   424, 328,  49,  41, Hidden,  12, "Picture4_off.bmp",       NoFont,  NoColour},
    {"Picture3_on",    PictureBox,     8, 232,  33,  41, Hidden,  13, "Picture3_on.bmp",        NoFont,  NoColour},
    {"Picture3_off",   PictureBox,     8, 280,  33,  49, Hidden,  14, "Picture3_off.bmp",       NoFont,  NoColour},
    {"Picture1_print", PictureBox,   504,  88,  49,  57, Hidden,  15, "Picture1_print.bmp",     NoFont,  NoColour},
    {"Picture2_print", PictureBox,   504, 160,  49,  57, Hidden,  16, "Picture2_print.bmp",     NoFont,  NoColour},
    {"Picture3_print", PictureBox,   504, 232,  49,  57, Hidden,  17, "Picture3_print.bmp",     NoFont,  NoColour},
    {"Picture4_print", PictureBox,   504, 304,  49,  49, Hidden,  18, "Picture4_print.bmp",     NoFont,  NoColour},
    {"Picture_print",  PictureBox,   288, 136,  49, 265, Hidden,  19, "",                       NoFont,  NoColour},
    {"Label2",         Label,         32, 208, 145, 137, Shown,   20, "Label2",                 Default, WindowText},
    {"Label3",         Label,         32, 128, 129,  25, Shown,   21, "Label3",                 Default, WindowText},
    {"Label4",         Label,         32, 144, 129,  25, Shown,   22, "Label4",                 Default, WindowText},
    {"Label5",         Label,         32, 160, 129,  17, Shown,   23, "Autor:",                 Heading, WindowText},
    {"Label6",         Label,         32, 112, 137,  17, Shown,   24, "Fotografie:",            Heading, WindowText},
    {"Label7",         Label,         32, 176, 129,  17, Shown,   25, "Morvask",                Default, WindowText},
    {"Label8",         Label,         32, 192, 129,  17, Shown,   26, "Popis:",                 Heading, WindowText},
    {"Label9",         Label,         32, 352, 129,  17, Shown,   27, "Formát tisku:",          Heading, WindowText},
    {"Label10",        Label,         32, 368, 129,  17, Shown,   28, "A4",                     Default, WindowText},
    {"Label11",        Label,         32, 384, 137,  17, Shown,   29, "Nastavení kvality tisku:", Heading, WindowText},
    {"Label12",        Label,         32, 400, 137,  25, Shown,   30, "v předvolbě u nastavení Vaší tiskárny zvolte:", Default, WindowText},
    {"Label13",        Label,         32, 432, 137,  17, Shown,   31, "1.kvalitu tisku",        Default, WindowText},
    {"Label14",        Label,         32, 448, 137,  17, Shown,   32, "2.typ papíru",           Default, WindowText},
    {"Label15",        Label,         32, 464, 137,  17, Shown,   33, "Doporučení:",            Heading, Blue},
    {"Label16",        Label,         32, 480, 137,  57, Shown,   34,
     "Dokonalého tiskového výsledku dosáhnete při nastavení nejlepší kvality tisku a použití talvo fotopapíru.",
                                                                                                Default, Blue},
    {"Image1",         ImageControl,  56,   8,  74,  61, Shown, NoTab, "Image1.gif",            NoFont,  NoColour},
}};
// clang-format on

constexpr platform::FormDesign kForm1{
    .caption = "Talvo Demo",
    .clientWidth = 562,
    .clientHeight = 552,
    .headingFont = {.face = "MS Sans Serif", .pointSize = 8.25, .bold = true},
    .controls = kControls,
};

} // namespace

// Returns the single static design by reference, so runApplication and the selection bench read
// the same table, which lives for the whole program.
const platform::FormDesign& form1Design() {
    return kForm1;
}

} // namespace gallery
