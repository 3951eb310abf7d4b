#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {

struct CastHit {
    Collider* collider = nullptr;
    Vec2 point{};       // on the collider
    float distance = 0; // travelled; 0 when the cast starts inside
};

// The 2D physics world. Queries find solids and triggers where the last step left them and allocate nothing. The
// colliders that they give are good until the end of the frame.
namespace Physics {

// Until it is set, no layer has to do with any other.
void SetLayerMatrix(const LayerMatrix& matrix);

// Moves the bodies, then calls the trigger and collision callbacks. Nothing else steps the world. A step of 0 does
// nothing; a long one is split, so that a raised game speed neither slows bodies nor lets shots skip targets.
void Step(float seconds);

// Any one of the colliders there, or null.
Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
Collider* OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers = LayerMask::All());
// As many as fit; gives their number.
int OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Collider*> results);
// All of them, in place of what the list held.
void OverlapCircleAll(Vec2 center, float radius, LayerMask layers, std::vector<Collider*>& results);

// The nearest hit. A direction need not have unit length.
std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::All());
std::optional<CastHit> Linecast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All());
std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                  LayerMask layers = LayerMask::All());
// The nearest hits that fit, nearest first; gives their number.
int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers, std::span<CastHit> results);

} // namespace Physics
} // namespace Platform
