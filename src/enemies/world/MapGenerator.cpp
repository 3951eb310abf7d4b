/*
 * Draws random offsets that keep a minimum distance from one another, puts a random prop at each,
 * and later shifts props as the camera travels. The two lists run in parallel: prop i keeps offset
 * i for good, so a move changes only the square it is added to.
 */
#include "enemies/world/MapGenerator.h"

#include "core/OrrowinLogger.h"
#include "platform/render/Camera.h"

namespace Game {

void MapGenerator::Start() {
    if (!cameraTransform)
        cameraTransform = Camera::Main()->Host();
    // Must come before the first draw, since both the offsets and the choice of props depend on
    // it.
    Random::Generator() = RandomGenerator(static_cast<std::uint64_t>(randomSeed));
    GeneratePositions();
    for (const Vec2 position : _originalPositions) {
        SceneObject& prop = Instantiate(props.at(Random::Range(0, static_cast<int>(props.size()))), &Host());
        prop.SetPosition2D(position + cameraTransform->Position2D());
        _placedProps.emplace_back(prop);
    }
}

void MapGenerator::GeneratePositions() {
    // Bounds the search when the area is too crowded for the requested number.
    constexpr int maxDraws = 10'000;
    const float half = areaSize / 2;
    for (int draws = 1; std::ssize(_originalPositions) < numberOfProps; ++draws) {
        const Vec2 point{Random::Range(-half, half), Random::Range(-half, half)};
        const auto isTooClose = [&](Vec2 other) { return Distance(point, other) < minDistanceBetweenProps; };
        if (std::ranges::none_of(_originalPositions, isTooClose))
            _originalPositions.push_back(point);
        if (draws == maxDraws)
            return OrrowinLogger::LogWarning("Max attempts reached. Some props may not have been placed.");
    }
}

void MapGenerator::Update() {
    const Vec3 camera = cameraTransform->Position();
    // With an areaSize of 40, a camera at (50, -10) gives the square (40, -40).
    const Vec2 square = glm::floor(ToVec2(camera) / areaSize) * areaSize;
    for (size_t i = 0; i < _placedProps.size(); ++i)
        if (Distance(_placedProps[i]->Position(), camera) > areaSize / 2)
            _placedProps[i]->SetPosition(ToVec3(_originalPositions[i] + square));
}

} // namespace Game
