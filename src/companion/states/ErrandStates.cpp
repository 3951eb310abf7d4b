/*
 * Two walks with a goal, each ending in Idle. Enter gives up at once if the way is blocked, Reason
 * looks for arrival or a lost goal, and Act steers to where the goal is now. Item and lead are
 * looked up anew at each use, since either may be gone by the next frame.
 */
#include "companion/states/ErrandStates.h"

#include "core/Layers.h"
#include "platform/physics/Physics.h"

namespace Game {

// Null once it has been taken.
SceneObject* CompanionState_CollectItem::Item() const {
    SceneObject* item = Body().CurrentTarget;
    return item && item->IsActiveInHierarchy() ? item : nullptr;
}

void CompanionState_CollectItem::Enter() {
    constexpr float roomBehindItem = 5;
    const Vec2 way = Item() ? Item()->Position2D() - Body().Position2D() : Vec2(0);
    // The ray goes 5 past the item, so one 3 away needs 8 free, and an item close before a wall is
    // refused.
    if (!Item() || Physics::Raycast(Body().Position2D(), way, Length(way) + roomBehindItem, Layers::Obstacles))
        SetTrigger(CompanionStates::Idle);
}

void CompanionState_CollectItem::Reason() {
    // Returns here, because the checks below dereference the item.
    if (!Item() || !Lead())
        return SetTrigger(CompanionStates::Idle);
    if (IsLeadBeyond(Brain().CollectItemMaximumLeadOffset))
        Finish();
    if (IsWithin(Brain().CollectItemExitRadius, Item()->Position2D()))
        Finish();
}

void CompanionState_CollectItem::Finish() {
    Body().ItemCollected();
    SetTrigger(CompanionStates::Idle);
}

void CompanionState_CollectItem::Act() {
    // Act still runs in the frame where Reason found the item gone.
    if (const SceneObject* item = Item())
        Body().MoveTo(item->Position2D());
}

void CompanionState_BreakThrough::Enter() {
    if (!Lead() || Physics::Linecast(Body().Position2D(), Lead()->Transform().Position2D(), Layers::Obstacles))
        SetTrigger(CompanionStates::Idle);
}

void CompanionState_BreakThrough::Reason() {
    if (!Lead() || IsLeadWithin(Brain().ExitCenterOfMassRadius))
        SetTrigger(CompanionStates::Idle);
}

void CompanionState_BreakThrough::Act() {
    if (const ICharacter* lead = Lead())
        Body().MoveTo(lead->Transform().Position2D());
}

} // namespace Game
