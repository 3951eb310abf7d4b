#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Platform {

inline constexpr int LayerCount = 16;

// A set of physics layers, which are the numbers in SceneObject::layer. One layer converts to the set of itself.
struct LayerMask {
    std::uint16_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int layer) : bits(static_cast<std::uint16_t>(1 << layer)) {}
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers)
            bits |= LayerMask(layer).bits;
    }

    static constexpr LayerMask FromBits(int bits) {
        LayerMask mask;
        mask.bits = static_cast<std::uint16_t>(bits);
        return mask;
    }
    static constexpr LayerMask All() { return FromBits(0xFFFF); }

    constexpr bool Contains(int layer) const { return bits >> layer & 1; }
    constexpr bool IsEmpty() const { return bits == 0; }
    constexpr LayerMask With(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;
};

// Which layers have to do with each other; both relations are mutual. A pair in neither costs nothing.
struct LayerMatrix {
    std::array<LayerMask, LayerCount> blocks, reports;

    // Their solid colliders push each other.
    constexpr LayerMatrix& Block(int layer, LayerMask others) { return Relate(blocks, layer, others); }
    // Their contacts reach the components' trigger and collision callbacks. Two solids touch only if they block.
    constexpr LayerMatrix& Report(int layer, LayerMask others) { return Relate(reports, layer, others); }

private:
    constexpr LayerMatrix& Relate(std::array<LayerMask, LayerCount>& relation, int layer, LayerMask others) {
        relation[layer] = relation[layer].With(others);
        for (int other = 0; other < LayerCount; ++other)
            if (others.Contains(other))
                relation[other] = relation[other].With(layer);
        return *this;
    }
};

} // namespace Platform
