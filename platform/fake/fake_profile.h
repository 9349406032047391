#pragma once

#include "platform/system_profile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform::fake {

// A system profile whose one entry, "windows"/"device", is set by the test.
// GetProfileStringA announces itself with the section as target and the key,
// default value and size as its argument.
class FakeProfile : public SystemProfile {
public:
    // Any bytes; absent until set.
    void setDevice(std::string value) { device_ = std::move(value); }
    void removeDevice() { device_.reset(); }

    std::uint32_t GetProfileStringA(const char* section, const char* key, const char* defaultValue,
                                    char* buffer, std::uint32_t size) override;

private:
    std::optional<std::string> device_;
};

} // namespace platform::fake
