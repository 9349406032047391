#pragma once

#include "platform/picture.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The operations the program's logic makes on the controls of its window.
// Every operation does its work or raises RuntimeError.

class PictureBox {
public:
    virtual ~PictureBox() = default;
    virtual Picture GetPicture() const = 0;
    virtual void SetPicture(const Picture& picture) = 0;
    // From now on this box yields the picture that `source` holds; `source` keeps it too.
    virtual void SetPicture(const PictureBox& source) = 0;
    virtual void SetThumbnailStyle(int value) = 0;
    virtual void SetSelectionMark(int value) = 0;

    // What the box holds, read without announcing an operation (layer and tests).
    virtual const Picture& heldPicture() const = 0;
};

class Label {
public:
    virtual ~Label() = default;
    virtual void SetText(const std::string& text) = 0;
};

// A drop-down list without typing; entries stay in the order they were added.
class DropDownList {
public:
    virtual ~DropDownList() = default;
    virtual void AddEntry(const std::string& text) = 0;
    virtual std::int16_t EntryCount() const = 0;
    // -1 while no entry is current.
    virtual std::int16_t GetCurrentIndex() const = 0;
    virtual void SetCurrentIndex(std::int16_t index) = 0;
    // The text of entry `index`; for -1 the empty string.
    virtual std::string EntryText(std::int16_t index) const = 0;
};

// The window, with its controls by name.
class Window {
public:
    virtual ~Window() = default;
    virtual void SetWindowFlag(int value) = 0;

    // Raise RuntimeError when no control of that name and kind exists.
    virtual PictureBox& pictureBox(std::string_view name) = 0;
    virtual Label& label(std::string_view name) = 0;
    virtual DropDownList& dropDownList(std::string_view name) = 0;
};

} // namespace platform
