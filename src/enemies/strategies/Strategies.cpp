/*
 * Gives an enemy its target by ranking the active characters by a cost, or by looking for the one
 * tagged as the player. The heading strategies first set a direction on the enemy's movement and
 * then hand over to the search for the player. What differs from enemy to enemy is read from the
 * movement passed in, so one shared instance can serve them all.
 */
#include "enemies/strategies/Strategies.h"

#include <limits>

#include "combat/characters/ICharacter.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyMovement.h"
#include "enemies/waves/EnemyWave.h"
#include "platform/base/Console.h"

namespace Game {
namespace {

// The active character that costs least, and less than the limit.
SceneObject* Cheapest(IEnemyAttackStrategy::Characters characters, auto costOf,
                      float limit = std::numeric_limits<float>::infinity()) {
    SceneObject* best = nullptr;
    for (ICharacter* character : characters) {
        if (!character->IsActive())
            continue;
        // The limit falls with each find: of costs 9, 4 and 4 the second wins, as the third is not
        // below 4.
        if (const float cost = costOf(*character); cost < limit) {
            limit = cost;
            best = &character->Transform();
        }
    }
    return best;
}

float HealthOf(ICharacter& character) {
    return static_cast<float>(character.CurrentHealth().Value());
}

} // namespace

std::string IEnemyAttackStrategy::ID() const {
    const std::string name = TypeName(typeid(*this));
    // "Game::MoveToTheLeft" gives "MoveToTheLeft". Without a colon, npos + 1 wraps to 0 and the
    // whole name stays.
    return name.substr(name.find_last_of(':') + 1);
}

SceneObject* TargetPlayerStrategy::ChooseTarget(Characters characters, EnemyMovement&) const {
    for (ICharacter* character : characters)
        if (character->IsActive() && character->Transform().tag == "Player")
            return &character->Transform();
    return nullptr;
}

SceneObject* TargetClosestCharacterStrategy::ChooseTarget(Characters characters, EnemyMovement& enemyMovement) const {
    const Vec3 from = enemyMovement.Position();
    // Squared distances rank the same as distances and need no root.
    return Cheapest(characters, [from](ICharacter& other) { return SqrLength(other.Transform().Position() - from); });
}

SceneObject* TargetCharacterWithLessHealthStrategy::ChooseTarget(Characters characters, EnemyMovement&) const {
    return Cheapest(characters, HealthOf);
}

SceneObject* TargetCharacterWithMostHealthStrategy::ChooseTarget(Characters characters, EnemyMovement&) const {
    // Healths of 30 and 80 cost -30 and -80, so 80 wins; the limit of 0 shuts out a health of 0.
    const auto weakness = [](ICharacter& character) { return -HealthOf(character); };
    return Cheapest(characters, weakness, 0);
}

TargetSpecificCharacter::TargetSpecificCharacter(ICharacter& character) : _target(character.Transform()) {}

SceneObject* HeadingStrategy::ChooseTarget(Characters characters, EnemyMovement& enemyMovement) const {
    // Set even when no active player is found and the result is null.
    enemyMovement.SetDirection(Heading(enemyMovement));
    return TargetPlayerStrategy::ChooseTarget(characters, enemyMovement);
}

Vec3 MoveToDirection::Heading(const EnemyMovement& enemyMovement) const {
    return ToVec3(DirectionOf(enemyMovement.Wave().AngleTo));
}

Vec3 MoveToDirectionWavy::Heading(const EnemyMovement& enemyMovement) const {
    const EnemyWave& row = enemyMovement.Wave();
    const Vec2 ahead = DirectionOf(row.AngleTo);
    const float swing = row.Amplitude * std::sin(Services::Get<TimeService>().LevelTime() * row.Frequency);
    // With ahead (1, 0) and a swing of 1 the sum is (1, 1), normalized to about (0.71, 0.71), so
    // swinging turns the heading without lengthening it.
    return ToVec3(Normalized(ahead + Vec2(-ahead.y, ahead.x) * swing));
}

} // namespace Game
