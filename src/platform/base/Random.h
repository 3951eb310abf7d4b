#pragma once

#include <cstdint>

#include "platform/base/Math.h"

namespace Platform {

// A small generator whose sequence depends on its seed alone, on every compiler and machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    // From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Never max; min when the range is empty.
    int Range(int min, int max);
    Vec2 OnUnitCircle() { return DirectionOf(Range(0.0f, 360.0f)); }
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

// The engine's generator, from which every draw that affects play comes. Main thread only.
namespace Random {

RandomGenerator& Generator();
// For particles, pitch and other looks, so that drawing more or less of them never changes a run.
RandomGenerator& Cosmetic();
// Starts a new sequence, decided by the launcher's seed and the number of reseeds before it.
void Reseed();

inline float Value() {
    return Generator().Value();
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}
inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
inline Vec2 InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}

// For the engine: starts everything above afresh.
void Start(std::uint64_t seed);

} // namespace Random
} // namespace Platform
