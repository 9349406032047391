#pragma once

#include "platform/window_services.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::fake {

// Controls that keep their state readably for tests. Every operation announces
// itself with the control's name as its target before it acts; the test-side
// accessors announce nothing.

class FakePictureBox : public PictureBox {
public:
    explicit FakePictureBox(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Gives the box a picture as its design would, without announcing.
    void hold(const Picture& picture) { picture_ = picture; }
    std::optional<int> thumbnailStyle() const { return thumbnailStyle_; }
    std::optional<int> selectionMark() const { return selectionMark_; }

    Picture GetPicture() const override;
    void SetPicture(const Picture& picture) override;
    void SetPicture(const PictureBox& source) override;
    void SetThumbnailStyle(int value) override;
    void SetSelectionMark(int value) override;
    const Picture& heldPicture() const override { return picture_; }

private:
    std::string name_;
    Picture picture_;
    std::optional<int> thumbnailStyle_;
    std::optional<int> selectionMark_;
};

class FakeLabel : public Label {
public:
    FakeLabel(std::string name, std::string text)
        : name_(std::move(name)), text_(std::move(text)) {}

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

    void SetText(const std::string& text) override;

private:
    std::string name_;
    std::string text_;
};

// Counts and indexes are 16-bit signed, as on the window: at most 32767 entries.
class FakeDropDownList : public DropDownList {
public:
    explicit FakeDropDownList(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const std::vector<std::string>& entries() const { return entries_; }
    std::int16_t currentIndex() const { return currentIndex_; }
    // The user's choice of an entry (-1 for none), without announcing.
    void choose(std::int16_t index);
    // From now on EntryCount reports `count`, whatever the list holds.
    void reportEntryCount(std::int16_t count) { reportedCount_ = count; }

    void AddEntry(const std::string& text) override;
    std::int16_t EntryCount() const override;
    std::int16_t GetCurrentIndex() const override;
    void SetCurrentIndex(std::int16_t index) override;
    std::string EntryText(std::int16_t index) const override;

private:
    bool isIndex(std::int16_t index) const;

    std::string name_;
    std::vector<std::string> entries_;
    std::int16_t currentIndex_ = -1;
    std::optional<std::int16_t> reportedCount_;
};

} // namespace platform::fake
