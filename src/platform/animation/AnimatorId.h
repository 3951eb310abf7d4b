#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// 32-bit FNV-1a. Saves store its results, so it must never change.
constexpr std::int32_t StringToHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

// The name of an animator's parameter or state, as a hash: `constexpr AnimatorId Open = "Open";`.
struct AnimatorId {
    std::int32_t hash = 0;

    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) : hash(StringToHash(name)) {}
    constexpr AnimatorId(const char* name) : hash(StringToHash(name)) {}
    AnimatorId(const std::string& name) : hash(StringToHash(name)) {}

    constexpr bool operator==(const AnimatorId&) const = default;
};

} // namespace Platform
