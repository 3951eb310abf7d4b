#pragma once

#include <fmt/core.h>
#include <stdexcept>
#include <string_view>

// Hosted texts that the game keeps: the variant's name among the preferences, a stage's name as the key of its best
// time in the save. A host must not make those files outgrow what a launch reads back.
namespace Game::KeptText {

// Bytes.
inline constexpr std::size_t MostBytes = 256;

// Throws std::runtime_error for a longer text, naming it by `what`.
inline void Require(std::string_view what, std::string_view text) {
    if (text.size() > MostBytes)
        throw std::runtime_error(
            fmt::format("{} is {} bytes long, more than the {} that are kept", what, text.size(), MostBytes));
}

} // namespace Game::KeptText
