/*
 * Answers overlap and cast queries from the colliders as they were placed in the physics world,
 * and hands stepping and the layer matrix on to that world. Each query first searches by bounds,
 * then tests the exact shapes of what it finds. Raycast, Linecast and the single CircleCast all
 * end in the CircleCast that fills a span, so hits are measured and ordered in one place.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace Platform::Physics {
namespace {

// Keeps the bounds of an endless cast finite.
constexpr float MaxCastDistance = 1e6f;

// The same layers are given for solids and triggers, so both kinds are found. Bounds may meet
// where the shapes do not, as at a circle's corners, hence the second test.
template <class Visitor>
void ForEachOverlap(const Shape& shape, LayerMask layers, Visitor visit) {
    Engine::Get<PhysicsWorld>().Colliders().Search(shape.Bounds(), layers, layers, [&](const PlacedCollider& found) {
        if (found.shape.Overlaps(shape))
            visit(*found.collider);
    });
}

Collider* AnyOverlap(const Shape& shape, LayerMask layers) {
    Collider* any = nullptr;
    // The search cannot be stopped early, so the first find is kept and later ones are passed
    // over.
    ForEachOverlap(shape, layers, [&](Collider& found) { any = any ? any : &found; });
    return any;
}

} // namespace

void SetLayerMatrix(const LayerMatrix& matrix) {
    Engine::Get<PhysicsWorld>().SetLayerMatrix(matrix);
}

void Step(float seconds) {
    Engine::Get<PhysicsWorld>().Step(seconds);
}

Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return AnyOverlap(Shape::Circle(center, radius), layers);
}

Collider* OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
    return AnyOverlap(Shape::Box(center, size, degrees), layers);
}

int OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Collider*> results) {
    int count = 0;
    ForEachOverlap(Shape::Circle(center, radius), layers, [&](Collider& found) {
        // Once the span is full, further finds are ignored, so the count never exceeds its size.
        if (count < std::ssize(results))
            results[count++] = &found;
    });
    return count;
}

void OverlapCircleAll(Vec2 center, float radius, LayerMask layers, std::vector<Collider*>& results) {
    results.clear();
    ForEachOverlap(Shape::Circle(center, radius), layers, [&](Collider& found) { results.push_back(&found); });
}

std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    // A ray is a circle of radius 0.
    return CircleCast(origin, 0, direction, distance, layers);
}

std::optional<CastHit> Linecast(Vec2 from, Vec2 to, LayerMask layers) {
    // If both points are the same, the distance is 0 and the cast tests that one place.
    return Raycast(from, to - from, Distance(from, to), layers);
}

std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers) {
    CastHit nearest;
    // With room for one hit, the sorting below keeps the nearest.
    const int count = CircleCast(origin, radius, direction, distance, layers, {&nearest, 1});
    return count > 0 ? std::optional(nearest) : std::nullopt;
}

int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers,
               std::span<CastHit> results) {
    direction = Normalized(direction);
    // Sweep measures along a unit direction, so its result compares directly with the distance.
    // Without a direction the cast stays at its origin, and a negative distance counts as 0.
    distance = direction == Vec2(0) ? 0 : std::clamp(distance, 0.0f, MaxCastDistance);
    const Vec2 end = origin + direction * distance;
    // The box around the whole path, widened by the radius so that colliders the circle's edge
    // brushes are not missed.
    const Rect area = Rect{glm::min(origin, end), glm::max(origin, end)}.Grown(radius);

    int count = 0;
    Engine::Get<PhysicsWorld>().Colliders().Search(area, layers, layers, [&](const PlacedCollider& found) {
        const std::optional<float> travelled = found.shape.Sweep(Shape::Circle(origin, radius), direction);
        if (!travelled || *travelled > distance)
            return;
        // An insertion sort, from whose end the farthest hit drops.
        CastHit hit{found.collider, found.shape.ClosestPoint(origin + direction * *travelled), *travelled};
        // With 2 and 5 kept, a new hit at 3 changes places with the 5, leaving 2 and 3 in the list
        // and 5 in hand. The 5 is appended if the span has room and is lost if not. An empty span
        // keeps nothing and gives 0.
        for (CastHit& kept : results.first(count))
            if (hit.distance < kept.distance)
                std::swap(hit, kept);
        if (count < std::ssize(results))
            results[count++] = hit;
    });
    return count;
}

} // namespace Platform::Physics
