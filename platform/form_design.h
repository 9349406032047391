#pragma once

#include <span>
#include <string_view>

namespace platform {

enum class ControlKind { PictureBox, Label, DropDownList, PushButton, ImageControl };
enum class Visibility { Shown, Hidden };
enum class FontRole { None, Default, Heading };
enum class TextColour { None, WindowText, Blue };

inline constexpr int kNoTabIndex = -1;

// One control of a window as designed; positions and sizes in pixels of the
// client area.
struct ControlDesign {
    std::string_view name;
    ControlKind kind;
    int x, y, width, height;
    Visibility visibility;
    int tabIndex;
    // Labels and buttons: their text. Picture boxes and images: the stored
    // picture they hold from the start, or empty for none.
    std::string_view content;
    FontRole font;
    TextColour colour;
};

struct FontDesign {
    std::string_view face;
    double pointSize;
    bool bold;
};

struct FormDesign {
    std::string_view caption;
    int clientWidth, clientHeight;
    FontDesign headingFont;
    std::span<const ControlDesign> controls;
};

} // namespace platform
