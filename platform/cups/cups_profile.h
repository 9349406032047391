#pragma once

#include "platform/system_profile.h"

namespace platform {

// The system profile read from CUPS: section "windows", key "device" holds the
// default destination as `lp` picks it, as "NAME,talvo,cups"; with no default
// destination, with one whose name holds a comma, and for every other section
// or key, the entry is absent.
class CupsProfile final : public SystemProfile {
public:
    std::uint32_t GetProfileStringA(const char* section, const char* key, const char* defaultValue,
                                    char* buffer, std::uint32_t size) override;
};

} // namespace platform
