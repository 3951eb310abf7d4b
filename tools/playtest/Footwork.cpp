#include "playtest/Footwork.h"

#include "combat/characters/PlayerManager.h"
#include "core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Playtest {
namespace {

constexpr int DirectionCount = 16;
constexpr float WalkingSpeed = 6, BodyRadius = 0.6f; // as the bot believes them
constexpr float Moments[] = {0.15f, 0.35f, 0.6f, 0.9f};
constexpr float SightRadius = 21, ThreatRadius = 12;
constexpr float ComfortGap = 1.6f;    // a threat further from the skin than this does not worry it
constexpr float FightingRange = 5;    // with nothing to gather, it stays this close to the enemy
constexpr float FastestBelieved = 40; // anything that moved faster is another thing from the same pool

} // namespace

void Footwork::Look(Vec2 from, float) {
    const Rect screen = Camera::Main()->VisibleBounds();
    const float elapsed = static_cast<float>(Clock::Now() - std::exchange(_lastLook, Clock::Now()));
    std::vector<Threat> before = std::exchange(_threats, {});
    std::ranges::sort(before, std::less(), &Threat::collider);
    _lures.clear();
    _seesEnemy = false;

    Physics::OverlapCircleAll(from, SightRadius, {Layers::Enemy, Layers::EnemyShot, Layers::Item}, _seen);
    for (Collider* collider : _seen) {
        const Rect bounds = collider->Bounds();
        const Vec2 position = bounds.Center();
        if (!screen.Overlaps(bounds))
            continue;
        if (collider->Host().layer == Layers::Item) {
            _lures.push_back({position, 1});
            continue;
        }
        if (collider->Host().layer == Layers::Enemy &&
            (!std::exchange(_seesEnemy, true) || Distance(position, from) < Distance(_nearestEnemy, from)))
            _nearestEnemy = position;
        if (Distance(position, from) > ThreatRadius)
            continue;
        const auto known = std::ranges::lower_bound(before, collider, std::less(), &Threat::collider);
        Vec2 velocity{};
        if (known != before.end() && known->collider == collider && elapsed > 0)
            velocity = (position - known->position) / elapsed;
        const float radius = bounds.Width() / 2;
        _threats.push_back({collider, position, Length(velocity) < FastestBelieved ? velocity : Vec2{}, radius,
                            std::max(1.0f, radius * radius)});
    }
}

float Footwork::DangerAt(Vec2 place, float secondsAhead) const {
    float danger = 0;
    for (const Threat& threat : _threats) {
        const float gap = Distance(place, threat.position + threat.velocity * secondsAhead) - threat.radius - BodyRadius;
        const float closeness = std::max(0.0f, 1 - gap / ComfortGap);
        danger += threat.weight * closeness * closeness;
    }
    return danger;
}

// The best single lure leads; the rest only break ties, so that it never dithers between two heaps.
float Footwork::LootAt(Vec2 place) const {
    float best = 0, rest = 0;
    for (const Lure& lure : _lures) {
        const float pull = lure.worth / (1 + Distance(place, lure.position) / 6);
        best = std::max(best, pull);
        rest += pull;
    }
    return best + 0.15f * std::log1p(rest);
}

float Footwork::Judge(Vec2 from, Vec2 direction) const {
    const float stride = WalkingSpeed * std::end(Moments)[-1];
    const std::optional<CastHit> wall =
        direction == Vec2{} ? std::nullopt : Physics::CircleCast(from, BodyRadius / 2, direction, stride, Layers::Obstacles);
    const float room = wall ? wall->distance : stride;

    float score = 0.06f * glm::dot(direction, _heading) - 0.8f * (1 - room / stride);
    for (float moment : Moments)
        score -= DangerAt(from + direction * std::min(room, WalkingSpeed * moment), moment) / (1 + 3 * moment);

    const Vec2 next = from + direction * std::min(room, 1.5f);
    score += 4 * LootAt(next);
    if (_seesEnemy)
        score -= 0.05f * std::max(0.0f, Distance(next, _nearestEnemy) - FightingRange);
    return score;
}

Vec2 Footwork::Choose() {
    PlayerManager& player = *PlayerManager::Instance();
    const Vec2 from = player.Host().Position2D();
    Look(from, static_cast<float>(player.CurrentHealth().Value()) / std::max(1, player.MaxHealth().Value()));

    Vec2 best{};
    float bestScore = Judge(from, best);
    for (int i = 0; i < DirectionCount; ++i) {
        const Vec2 direction = DirectionOf(360.0f * i / DirectionCount);
        if (const float score = Judge(from, direction); score > bestScore) {
            best = direction;
            bestScore = score;
        }
    }
    return _heading = best;
}

} // namespace Playtest
