#pragma once

#include <array>
#include <string_view>

namespace gallery {

struct PhotographTexts {
    std::string_view title;       // Label3
    std::string_view place;       // Label4
    std::string_view description; // Label2
};

// The texts of photographs 1 to 4, at indexes 0 to 3.
extern const std::array<PhotographTexts, 4> kPhotographTexts;

} // namespace gallery
