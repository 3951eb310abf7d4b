#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Game {

// A round for a companion who leads. The waypoints are the children of its object, in their order.
class AutoPath final : public Component {
public:
    // Where to head from that position; null without waypoints. One that has just been reached is given once more.
    SceneObject* GetNextWaypoint(Vec2 position);

    void Start() override;

private:
    std::vector<Ref<SceneObject>> _waypoints;
    size_t _currentWaypointIndex = 0;
};

} // namespace Game
