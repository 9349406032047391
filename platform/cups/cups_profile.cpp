#include "platform/cups/cups_profile.h"

#include "platform/call_observer.h"
#include "platform/cups/cups_destinations.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <strings.h>

namespace platform {
namespace {

// Section and key names compare without regard to case, as in the Windows profile.
bool sameName(const char* name, const char* expected) {
    return name && strcasecmp(name, expected) == 0;
}

std::optional<std::string> entryOf(const char* section, const char* key) {
    if (!sameName(section, "windows") || !sameName(key, "device"))
        return std::nullopt;
    const std::string name = cups::defaultQueueName();
    // The entry's first field ends at a comma: a name holding one would name
    // another printer, so such a default leaves the entry absent.
    if (name.empty() || name.find(',') != std::string::npos)
        return std::nullopt;
    return name + ",talvo,cups";
}

std::string textOf(const char* text) {
    return text ? text : "";
}

} // namespace

std::uint32_t CupsProfile::GetProfileStringA(const char* section, const char* key,
                                             const char* defaultValue, char* buffer,
                                             std::uint32_t size) {
    announceCall("GetProfileStringA", textOf(section),
                 textOf(key) + ' ' + textOf(defaultValue) + ' ' + std::to_string(size));
    if (size == 0)
        return 0;
    if (!buffer)
        raise(ErrorNumber::InvalidProcedureCall);
    const std::string value = entryOf(section, key).value_or(textOf(defaultValue));
    const std::size_t copied = std::min<std::size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), copied);
    buffer[copied] = '\0';
    return static_cast<std::uint32_t>(copied);
}

} // namespace platform
