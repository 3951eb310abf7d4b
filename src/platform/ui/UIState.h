#pragma once

#include <string_view>

namespace Platform {

// Names a condition of the interface, such as "the pause menu is up". Of the states that share a layer, at most one is
// active; a state without a layer excludes nothing. The texts are not copied: write them as literals.
struct UIState {
    std::string_view name{};
    std::string_view layer{};

    // False for a state that was never given a name, which cannot become active.
    explicit constexpr operator bool() const { return !name.empty(); }
    constexpr bool operator==(const UIState& other) const { return name == other.name; }
};

} // namespace Platform
