/*
 * Keeps a window of prop-filled cells around the player. Start records the marker positions once
 * and builds the first window; after that, Update compares the player's cell with the last one and
 * rebuilds only on a change. The grid map owns the record of what stands in which cell, so cells
 * that remain in view keep their objects.
 */
#include "enemies/world/InfiniteLevel.h"

#include <fmt/chrono.h>

#include "combat/camera/CameraManager.h"
#include "platform/render/Camera.h"

namespace Game {
namespace {

// Far beyond any walk, and far enough from the int's limits that the cells around it can be counted.
constexpr float FarthestCell = 1e6f;

// The date format stops at whole seconds, so the milliseconds are added separately, padded to
// three digits.
std::string Timestamp() {
    using namespace std::chrono;
    const auto now = Clock::WallTime();
    return fmt::format("{:%Y%m%d%H%M%S}{:03}", fmt::gmtime(system_clock::to_time_t(now)),
                       duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

} // namespace

void InfiniteLevel::Start() {
    if (!player)
        player = CameraManager::Instance()->mainCamera->Host();
    for (const SceneObject& marker : propsParent->Children())
        _propLocalPositions.push_back(marker.LocalPosition());
    _currentGridPosition = PlayerCell();
    Rebuild();
}

void InfiniteLevel::Update() {
    const Cell cell = PlayerCell();
    // Stores the new cell and compares the old one in a single step.
    if (std::exchange(_currentGridPosition, cell) != cell)
        Rebuild();
}

// Used as a factor: a 0 pins the cell index and the reach of an axis that does not repeat. With a
// viewRadius of 3, Full covers 7 by 7 cells and Horizontal 7 by 1.
InfiniteLevel::Cell InfiniteLevel::Axes() const {
    return {orientation != LevelOrientation::Vertical, orientation != LevelOrientation::Horizontal};
}

InfiniteLevel::Cell InfiniteLevel::PlayerCell() const {
    // Rounds down, not toward zero: with cells of 10, x = -5 lies in cell -1, not in 0. The clamp
    // must come before ToInt, while the value may still be too large for an int.
    const Vec2 cell =
        glm::clamp(glm::floor(ToVec2(player->Position() - origin) / gridCellSize), -FarthestCell, FarthestCell);
    return {ToInt(cell.x) * Axes().first, ToInt(cell.y) * Axes().second};
}

void InfiniteLevel::Rebuild() {
    const auto [centerX, centerY] = _currentGridPosition;
    const int reachX = viewRadius * Axes().first, reachY = viewRadius * Axes().second;

    // What is left in `behind` once the wanted cells have been taken back is out of reach.
    auto behind = std::exchange(_grid, {});
    for (int x = centerX - reachX; x <= centerX + reachX; ++x) {
        for (int y = centerY - reachY; y <= centerY + reachY; ++y) {
            // Takes the cell out of the old map if it was there. One step to the right at radius 3
            // in Full reuses 42 cells, builds 7 and leaves 7 to be destroyed.
            auto built = behind.extract({x, y});
            _grid[{x, y}] = built ? std::move(built.mapped()) : PlaceProps({x, y});
        }
    }
    for (const auto& [cell, props] : behind)
        for (SceneObject* object : props)
            if (object)
                Destroy(*object);
}

std::vector<Ref<SceneObject>> InfiniteLevel::PlaceProps(Cell cell) {
    const Vec3 corner = origin + Vec3(cell.first, cell.second, 0) * gridCellSize;
    const std::string name = prop.name + "_" + Timestamp();
    std::vector<Ref<SceneObject>> props;
    for (const Vec3 place : _propLocalPositions)
        props.emplace_back(Instantiate(name, &Host(), [&](SceneObject& object) {
            // The position is set first, so the template's build already finds the object in its
            // place.
            object.SetPosition(corner + place);
            prop.build(object);
        }));
    return props;
}

} // namespace Game
