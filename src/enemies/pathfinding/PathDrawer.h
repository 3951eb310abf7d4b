#pragma once

#include <span>

#include "core/Singleton.h"
#include "platform/Forward.h"

namespace Game {

// Shows the movement manager's way between two places as a line, for looking into the pathfinder.
class PathDrawer final : public Singleton<PathDrawer> {
public:
    static constexpr int MaxPoints = 35;

    Ref<LineRenderer> lineRenderer;
    float updateInterval = 0.1f; // seconds of engine time
    int nodesToIgnoreFromStart = 1;
    int nodesToIgnoreFromGoal = 1;

    // Draws the answer when it comes. Without a way the line keeps its points, as it does for too short a path.
    void DrawPath(Vec3 startWorldPosition, Vec3 goalWorldPosition);
    void DrawPath(std::span<const Vec3> path);
    // Redraws a line that is showing, until it is deactivated or one of the objects is gone.
    void DrawSelfUpdatingPath(SceneObject& start, SceneObject& goal);
    void DeactivatePath();

private:
    bool HasLine(std::string_view operation) const;
    Task<> RequestAndDraw(Vec3 start, Vec3 goal);
    Routine KeepDrawing(Ref<SceneObject> start, Ref<SceneObject> goal);

    TaskHandle _selfUpdating;
};

} // namespace Game
