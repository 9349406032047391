// Any profile buffer gives a result: a device name that is the buffer's
// leading bytes up to a comma, a NUL or the end, or none for an empty text.
#include "printing/default_device_name.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr std::size_t kBufferSize = 254;

void require(bool holds) {
    if (!holds)
        __builtin_trap();
}

void checkName(std::string_view buffer, std::optional<std::string_view> name) {
    if (!name) {
        require(buffer.front() == '\0');
        return;
    }
    require(buffer.front() != '\0');
    require(name->data() == buffer.data());
    require(name->find_first_of(std::string_view(",\0", 2)) == std::string_view::npos);
    if (name->size() < buffer.size())
        require(buffer[name->size()] == ',' || buffer[name->size()] == '\0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The buffer as the profile leaves it, or filled to the end without a NUL.
    std::array<char, kBufferSize> buffer{};
    std::memcpy(buffer.data(), data, std::min(size, kBufferSize));
    const std::string_view whole(buffer.data(), buffer.size());
    const std::optional<std::string_view> name = printing::defaultDeviceName(whole);
    checkName(whole, name);

    // Whatever follows the first NUL plays no part.
    const std::size_t nul = whole.find('\0');
    if (nul != std::string_view::npos) {
        std::array<char, kBufferSize> other = buffer;
        std::fill(other.begin() + static_cast<std::ptrdiff_t>(nul) + 1, other.end(), ',');
        const std::optional<std::string_view> again =
            printing::defaultDeviceName({other.data(), other.size()});
        require(again.has_value() == name.has_value());
        require(!name || *again == *name);
    }
    return 0;
}
