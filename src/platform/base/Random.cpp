/*
 * Draws repeatable random numbers from three streams: seeds feeds the other two, play can be
 * reseeded on its own, and cosmetic is set once per Start.
 */
#include "platform/base/Random.h"

namespace Platform {
namespace {

RandomGenerator seeds, play, cosmetic;

} // namespace

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int RandomGenerator::Range(int min, int max) {
    // Widened first, since max - min can overflow an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const std::int64_t span = std::int64_t{max} - min;
    return span <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const Vec2 direction = OnUnitCircle();
    // The square root evens out the density: a quarter of the disc's area lies within radius 0.5,
    // and sqrt(0.25) is 0.5.
    return direction * std::sqrt(Value());
}

RandomGenerator& Random::Generator() {
    return play;
}

RandomGenerator& Random::Cosmetic() {
    return cosmetic;
}

void Random::Reseed() {
    play = RandomGenerator(seeds.Next());
}

void Random::Start(std::uint64_t seed) {
    seeds = RandomGenerator(seed);
    cosmetic = RandomGenerator(seeds.Next());
    Reseed();
}

} // namespace Platform
