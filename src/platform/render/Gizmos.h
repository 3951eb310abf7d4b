#pragma once

#include "platform/base/Math.h"

// Outlines over the world, for looking into what the game is doing. Each shows for that many seconds of engine time,
// and at least for the frame in which it was asked for.
namespace Platform::Gizmos {

void Line(Vec2 from, Vec2 to, Color color, float seconds = 0);
void Circle(Vec2 center, float radius, Color color, float seconds = 0);
void Box(const Rect& area, Color color, float seconds = 0);

} // namespace Platform::Gizmos
