#pragma once

#include <optional>
#include <string_view>

namespace printing {

// The default printer's device name from the profile buffer as read: the text
// before the first NUL, up to its first comma (all of it without a comma).
// No name when that text is empty. Nothing is trimmed or folded.
inline std::optional<std::string_view> defaultDeviceName(std::string_view buffer) {
    const std::string_view text = buffer.substr(0, buffer.find('\0'));
    if (text.empty())
        return std::nullopt;
    return text.substr(0, text.find(','));
}

} // namespace printing
