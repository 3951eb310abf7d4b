#pragma once

#include <optional>

#include "core/Prelude.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// Turns a heading into a walk that looks like a person's. Her goal moves in jumps and her way there is a straight line,
// so without it she would stutter beside a slow player and push against the wall of a house.
class CompanionGait {
public:
    float acceleration = 7;    // full speeds gained or lost in a second
    float slowingDistance = 2; // from her goal, where she begins to slow down
    float slowestPace = 0.25f; // of her full speed
    float lookAhead = 1.2f;    // how far off an obstacle turns her aside

    JSON_FIELDS(acceleration, slowingDistance, slowestPace, lookAhead)

    // The heading, or a direction along whatever blocks it. She keeps to one side until the way has been clear for a
    // moment, which also leads her out of corners.
    Vec2 Skirt(Vec2 position, Vec2 heading, float distanceToGoal, LayerMask obstacles);
    // This frame's input after the last one. No heading stops her at once.
    Vec2 Ease(Vec2 lastInput, Vec2 heading, float distanceToGoal) const;

private:
    float _side = 0;             // 1 while she passes obstacles on their right, -1 on their left
    float _keepSideUntil = 0;    // game time
    std::optional<Vec2> _corner; // where a second obstacle first blocked this detour
};

} // namespace Game
