/*
 * Decides where to walk next and how urgently. Choose takes the best pick-up in sight, lets a
 * distant foe replace it when that is more urgent, and roams when there is neither. Between calls
 * it remembers its last target, how close it has come to it and which places it has given up, so
 * loyalty and the watch for stalls work only when it is asked again and again.
 */
#include "playtest/Errands.h"

#include "combat/characters/PlayerManager.h"
#include "combat/pickups/CollectibleController.h"
#include "core/time/TimeService.h"

namespace Playtest {
namespace {

constexpr float SamePlace = 2;   // units
constexpr float Loyalty = 1.4f;  // how much better another errand must be
constexpr float CrowdRadius = 4; // enemies this close to a pick-up guard it
constexpr float FightingRange = 6;
constexpr float StallSeconds = 5, SulkSeconds = 12;
constexpr float RoamRadius = 17, RoamTurn = 137; // around the middle of the map; degrees

float GameTime() {
    return Services::Get<TimeService>().Time();
}

float Wounds() {
    PlayerManager& player = *PlayerManager::Instance();
    return 1 - static_cast<float>(player.CurrentHealth().Value()) / std::max(1, player.MaxHealth().Value());
}

// In green gems.
float WorthOf(const CollectibleController& pickup, float wounds) {
    switch (pickup.CollectibleType()) {
    case CollectibleType::Chest: return 12;
    case CollectibleType::RedGem: return 12;
    // At half health this is 12.5, a little more than a chest. A worth of 0 cannot beat the
    // starting bestAppeal, so the pick-up is left lying.
    case CollectibleType::Health: return wounds < 0.25f ? 0 : 25 * wounds;
    case CollectibleType::Crate: return 1.5f + 10 * wounds * wounds;
    case CollectibleType::PowerUp: return 3;
    case CollectibleType::BlueGem: return 1.4f;
    default: return 1;
    }
}

} // namespace

std::optional<Errands::Errand> Errands::Choose(const Sight& sight, Vec2 from) {
    std::erase_if(_givenUp, [now = GameTime()](const GivenUp& entry) { return entry.until < now; });
    std::optional<Errand> errand = BestPickup(sight, from);

    const std::optional<Vec2> foe = sight.champion ? sight.champion : sight.nearestEnemy;
    // Without a foe the place is where the player stands, so the distance is 0 and the fight is
    // not chosen.
    const Errand fight{foe.value_or(from), sight.champion ? 0.3f : 0.15f};
    if (Distance(fight.place, from) > FightingRange && (!errand || errand->urgency < fight.urgency))
        errand = fight;
    else if (!errand && !foe)
        errand = Roam(from);

    if (errand)
        WatchProgress(errand->place, from);
    return errand;
}

std::optional<Errands::Errand> Errands::BestPickup(const Sight& sight, Vec2 from) const {
    const float wounds = Wounds();
    std::optional<Errand> best;
    float bestAppeal = 0;
    for (const CollectibleController* pickup : sight.pickups) {
        const Vec2 place = pickup->Host().Position2D();
        const float worth = WorthOf(*pickup, wounds);
        float appeal = worth / (4 + Distance(place, from)) * (Distance(place, _place) < SamePlace ? Loyalty : 1);
        // Guards can only lower the appeal, so a pick-up that is already beaten needs no count of
        // them.
        if (appeal <= bestAppeal || IsGivenUp(place))
            continue;
        const auto guards = std::ranges::count_if(
            sight.threats, [place](const auto& threat) { return Distance(threat.position, place) < CrowdRadius; });
        appeal /= 1 + 0.4f * static_cast<float>(guards);
        if (appeal > bestAppeal) {
            bestAppeal = appeal;
            // A green gem gets 0.28 and a chest 0.61, so a far champion at 0.3 draws the player
            // away from the gem but not from the chest, and an ordinary enemy at 0.15 from
            // neither.
            best = {place, std::min(0.25f + 0.03f * worth, 0.7f)};
        }
    }
    return best;
}

Errands::Errand Errands::Roam(Vec2 from) {
    // The turns add up, so the points fall at 0, 137, 274 and 51 degrees, each well across the
    // circle from the one before.
    const auto place = [this] { return DirectionOf(RoamTurn * static_cast<float>(_roams)) * RoamRadius; };
    if (Distance(place(), from) < SamePlace || IsGivenUp(place()))
        ++_roams;
    return {place(), 0.15f};
}

bool Errands::IsGivenUp(Vec2 place) const {
    return std::ranges::any_of(_givenUp,
                               [place](const auto& entry) { return Distance(entry.place, place) < SamePlace; });
}

void Errands::WatchProgress(Vec2 place, Vec2 from) {
    const float distance = Distance(place, from), now = GameTime();
    // A new target or a new closest distance restarts the watch. Otherwise, after more than 5 s
    // without gain, the place is put aside for 12 s.
    if (Distance(std::exchange(_place, place), place) > SamePlace || distance < _closest) {
        _closest = distance;
        _lastProgress = now;
    } else if (now - _lastProgress > StallSeconds) {
        _givenUp.push_back({place, now + SulkSeconds});
        _lastProgress = now;
    }
}

} // namespace Playtest
