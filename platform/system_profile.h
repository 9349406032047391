#pragma once

#include <cstdint>

namespace platform {

// The system profile. Only section "windows", key "device" has an entry: the
// default printer, as "NAME,driver,port".
class SystemProfile {
public:
    virtual ~SystemProfile() = default;
    // Copies the entry's value, or `defaultValue` when the entry is absent, into
    // `buffer`: at most size - 1 bytes and a NUL. Returns the bytes copied.
    virtual std::uint32_t GetProfileStringA(const char* section, const char* key,
                                            const char* defaultValue, char* buffer,
                                            std::uint32_t size) = 0;
};

} // namespace platform
