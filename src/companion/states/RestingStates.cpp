/*
 * Both states only look for a cause to leave and give no move order; Idle tries a pick-up first,
 * then anger at the player, then a lead too far off, and fires at most one trigger a frame.
 */
#include "companion/states/RestingStates.h"

#include "combat/pickups/CollectibleController.h"
#include "core/Layers.h"
#include "platform/base/Console.h"
#include "platform/physics/Physics.h"

namespace Game {

void CompanionState_Wait::Reason() {
    if (IsLeadWithin(Brain().QueryForLeadCharacterInRadius))
        SetTrigger(CompanionStates::Idle);
}

void CompanionState_Idle::Enter() {
    _lastQueryTime = Now();
    _queryWait = Draw(_tuning.queryCollectibleTime);
}

void CompanionState_Idle::Reason() {
    if (MayCollect() && GoFor(QueryItem()))
        return;
    if (Body().WasDamagedByPlayer && !Body().HasBecomeAngry)
        SetTrigger(CompanionStates::AttackPlayer);
    else if (IsLeadBeyond(_tuning.playerRadius))
        SetTrigger(CompanionStates::Follow);
}

SceneObject* CompanionState_Idle::QueryItem() {
    constexpr float buriedRadius = 0.1f; // a pick-up this near to an obstacle cannot be reached
    if (Now() - _lastQueryTime < _queryWait)
        return nullptr;
    // Set before the search, so a look that finds nothing also costs a whole wait.
    _lastQueryTime = Now();
    Console::Log("Queried");

    const int count =
        Physics::OverlapCircle(Body().Position2D(), _tuning.queryCollectibleRadius, Layers::Item, _queryResults);
    // Takes the first that passes, in the order of the query and not by distance; the buffer has
    // room for 16.
    for (const Collider* found : std::span(_queryResults).first(count)) {
        SceneObject& item = found->Host();
        if (found->IsActiveAndEnabled() && item.Get<CollectibleController>() &&
            !Physics::OverlapCircle(item.Position2D(), buriedRadius, Body().ObstaclesLayerMask()))
            return &item;
    }
    Console::Log("Not found");
    return nullptr;
}

} // namespace Game
