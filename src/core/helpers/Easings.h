#pragma once

// Easings of a normalised time. Unlike those of tweens they do not clamp it.
namespace Game::Easings {

constexpr float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
constexpr float OutQuart(float t) {
    return OutQuad(OutQuad(t));
}
constexpr float InCubic(float t) {
    return t * t * t;
}
constexpr float InOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1;
}

} // namespace Game::Easings
