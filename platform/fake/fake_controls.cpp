/*
 * Implements the fake controls. Each public operation first announces itself through announceCall
 * with the control's name and, where there is one, its argument as text, and only then reads or
 * changes the stored state. The drop-down list holds at most the int16 maximum of entries and
 * checks indexes against the entries it actually holds, with -1 meaning no entry. reportEntryCount
 * can make EntryCount report a set number instead.
 */
#include "platform/fake/fake_controls.h"

#include "platform/call_observer.h"
#include "platform/runtime_error.h"

#include <limits>

namespace platform::fake {

Picture FakePictureBox::GetPicture() const {
    announceCall("GetPicture", name_);
    return picture_;
}

void FakePictureBox::SetPicture(const Picture& picture) {
    announceCall("SetPicture", name_, picture.name());
    picture_ = picture;
}

void FakePictureBox::SetPicture(const PictureBox& source) {
    // The picture comes from the source's heldPicture, which announces nothing, so only this call
    // is seen.
    announceCall("SetPicture", name_, source.heldPicture().name());
    picture_ = source.heldPicture();
}

void FakePictureBox::SetThumbnailStyle(int value) {
    announceCall("SetThumbnailStyle", name_, std::to_string(value));
    thumbnailStyle_ = value;
}

void FakePictureBox::SetSelectionMark(int value) {
    announceCall("SetSelectionMark", name_, std::to_string(value));
    selectionMark_ = value;
}

void FakeLabel::SetText(const std::string& text) {
    announceCall("SetText", name_, text);
    text_ = text;
}

void FakeDropDownList::choose(std::int16_t index) {
    // -1 is accepted as no choice; any other value must name a held entry, so with 3 entries only
    // 0 to 2 pass.
    if (index != -1 && !isIndex(index))
        raise(ErrorNumber::InvalidPropertyValue);
    currentIndex_ = index;
}

void FakeDropDownList::AddEntry(const std::string& text) {
    announceCall("AddEntry", name_, text);
    // With 32767 entries held the size reaches the limit, so the 32768th raises Overflow after
    // being announced.
    if (entries_.size() >= std::numeric_limits<std::int16_t>::max())
        raise(ErrorNumber::Overflow);
    entries_.push_back(text);
}

std::int16_t FakeDropDownList::EntryCount() const {
    announceCall("EntryCount", name_);
    return reportedCount_.value_or(static_cast<std::int16_t>(entries_.size()));
}

std::int16_t FakeDropDownList::GetCurrentIndex() const {
    announceCall("GetCurrentIndex", name_);
    return currentIndex_;
}

void FakeDropDownList::SetCurrentIndex(std::int16_t index) {
    announceCall("SetCurrentIndex", name_, std::to_string(index));
    choose(index);
}

std::string FakeDropDownList::EntryText(std::int16_t index) const {
    announceCall("EntryText", name_, std::to_string(index));
    // -1 yields empty text instead of an error.
    if (index == -1)
        return {};
    if (!isIndex(index))
        raise(ErrorNumber::InvalidArrayIndex);
    // isIndex has ruled out negative values, so the cast to size_t keeps the index unchanged.
    return entries_[static_cast<std::size_t>(index)];
}

bool FakeDropDownList::isIndex(std::int16_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < entries_.size();
}

} // namespace platform::fake
