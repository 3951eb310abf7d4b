#pragma once

#include <string_view>

#include "companion/BrainData.h"
#include "companion/CompanionEntity.h"
#include "companion/states/CompanionStates.h"
#include "platform/animation/StateBehaviour.h"

namespace Game {

// One thing that the companion can be doing. Every frame a state first reasons, which may fire a trigger to leave it,
// and then acts on her body. A state that does not act leaves her walking as she was.
class CompanionState : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) final;
    void OnStateUpdate(Animator& animator) final;
    void OnStateExit(Animator& animator) final;

protected:
    enum class Stance { Resting, Fighting }; // fighting switches her weapon's automatic attack on for the visit

    // Each entry is logged under the name, unless it is empty.
    CompanionState(std::string_view name, Stance stance) : _name(name), _stance(stance) {}

    virtual void Enter() {}
    virtual void Reason() = 0;
    virtual void Act() {}
    virtual void Exit() {}

    CompanionEntity& Body() const { return *_body; }
    const BrainData& Brain() const;
    // Null when there is nobody to follow.
    ICharacter* Lead() const { return _body->CurrentLead(); }
    void SetTrigger(AnimatorId trigger);

    bool IsWithin(float radius, Vec2 point) const { return SqrLength(point - _body->Position2D()) < radius * radius; }
    // Both are false without a lead.
    bool IsLeadWithin(float radius) const;
    bool IsLeadBeyond(float radius) const;

    // Takes a new direction away from the enemies into the body, and gives their number.
    int AvoidEnemies(float searchRadius);
    // Sets off for the pick-up, unless it is null.
    bool GoFor(SceneObject* item);
    // The point, or one beside the obstacle that is too near to it.
    Vec2 ClearOfObstacles(Vec2 point) const;

    // Seconds of game time, and of the run.
    static float Now();
    static float LevelTime();
    // In the first seconds of a run she leaves the pick-ups to the player.
    static bool MayCollect() { return LevelTime() > 15; }
    static float Draw(Vec2 range) { return Random::Range(range.x, range.y); }

private:
    std::string_view _name;
    Stance _stance;
    Ref<Animator> _animator;
    Ref<CompanionEntity> _body;
};

} // namespace Game
