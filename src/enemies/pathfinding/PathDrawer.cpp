/*
 * Turns paths of the movement manager into the points of a line. The DrawPath that takes two
 * positions starts a task, which asks for the path and hands the answer to the overload for spans.
 * The self-updating form repeats this at an interval, in one routine at a time.
 */
#include "enemies/pathfinding/PathDrawer.h"

#include "core/OrrowinLogger.h"
#include "enemies/pathfinding/MovementManager.h"
#include "platform/render/LineRenderer.h"

namespace Game {

void PathDrawer::DrawPath(Vec3 startWorldPosition, Vec3 goalWorldPosition) {
    StartTask(RequestAndDraw(startWorldPosition, goalWorldPosition));
}

Task<> PathDrawer::RequestAndDraw(Vec3 start, Vec3 goal) {
    const auto path = co_await MovementManager::Instance()->CalculatePath(start, goal);
    DrawPath(path ? std::span<const Vec3>(*path) : std::span<const Vec3>());
}

void PathDrawer::DrawPath(std::span<const Vec3> path) {
    if (!HasLine("DrawPath"))
        return;
    lineRenderer->SetEnabled(true);
    // With one node ignored at each end, a path of 10 gives 8 points. A path of 2 gives none and
    // clears the line, while a single point gives -1 and leaves the line as it was.
    const int count = static_cast<int>(path.size()) - nodesToIgnoreFromStart - nodesToIgnoreFromGoal;
    if (count < 0 || path.empty())
        return;
    lineRenderer->points.clear();
    for (const Vec3 point : path.subspan(nodesToIgnoreFromStart, std::min(count, MaxPoints)))
        lineRenderer->points.push_back(ToVec2(point));
}

void PathDrawer::DrawSelfUpdatingPath(SceneObject& start, SceneObject& goal) {
    if (!HasLine("DrawSelfUpdatingPath"))
        return;
    // The former routine would otherwise go on redrawing the same line between its own ends.
    _selfUpdating.Stop();
    _selfUpdating = StartRoutine(KeepDrawing(start, goal));
}

Routine PathDrawer::KeepDrawing(Ref<SceneObject> start, Ref<SceneObject> goal) {
    while (lineRenderer->IsEnabled() && start && goal) {
        DrawPath(start->Position(), goal->Position());
        co_await WaitForSeconds(updateInterval);
    }
}

void PathDrawer::DeactivatePath() {
    if (HasLine("DeactivatePath"))
        lineRenderer->SetEnabled(false);
}

bool PathDrawer::HasLine(std::string_view operation) const {
    if (!lineRenderer)
        OrrowinLogger::LogWarning(fmt::format("Calling {} on a PathDrawer with no LineRenderer.", operation), this);
    return lineRenderer != nullptr;
}

} // namespace Game
