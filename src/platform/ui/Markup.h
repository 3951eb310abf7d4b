#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color; // none: the colour of the label
};

// Reads `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<color=red>` up to the matching `</color>`; they nest. Whatever
// else stands in angle brackets is text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);

// Every character as it stands, for text that comes from outside.
std::vector<StyledCharacter> ParseLiteral(std::string_view text);

std::string StripMarkup(std::string_view text);

} // namespace Platform
