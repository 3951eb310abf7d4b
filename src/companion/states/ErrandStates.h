#pragma once

#include "companion/states/CompanionState.h"

namespace Game {

// She walks to the body's CurrentTarget, unless an obstacle is in the way or it leads her too far from the lead.
class CompanionState_CollectItem final : public CompanionState {
public:
    CompanionState_CollectItem() : CompanionState("CompanionState_CollectItem", Stance::Fighting) {}

private:
    void Enter() override;
    void Reason() override;
    void Act() override;
    SceneObject* Item() const;
    void Finish();
};

// She runs straight to the lead, through whatever enemies stand between them.
class CompanionState_BreakThrough final : public CompanionState {
public:
    CompanionState_BreakThrough() : CompanionState("CompanionState_BreakThrough", Stance::Fighting) {}

private:
    void Enter() override;
    void Reason() override;
    void Act() override;
};

} // namespace Game
