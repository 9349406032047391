/*
 * Answers profile lookups the way the system call does, returning the stored device only for
 * section "windows" and key "device", and the default otherwise.
 */
#include "platform/fake/fake_profile.h"

#include "platform/call_observer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace platform::fake {

std::uint32_t FakeProfile::GetProfileStringA(const char* section, const char* key,
                                             const char* defaultValue, char* buffer,
                                             std::uint32_t size) {
    announceCall("GetProfileStringA", section,
                 std::string(key) + " " + defaultValue + " " + std::to_string(size));
    // With size 0 there is no room even for the NUL, so nothing is written and 0 is returned.
    if (size == 0)
        return 0;
    const bool present =
        device_ && std::string_view(section) == "windows" && std::string_view(key) == "device";
    const std::string_view value = present ? std::string_view(*device_) : defaultValue;
    // Like the system's: at most size - 1 bytes, then a NUL.
    const std::size_t copied = std::min<std::size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), copied);
    buffer[copied] = '\0';
    return static_cast<std::uint32_t>(copied);
}

} // namespace platform::fake
