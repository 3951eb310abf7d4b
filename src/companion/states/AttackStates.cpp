/*
 * Each fight runs to a deadline drawn on entry; against the player the retreat point is chosen
 * once in Enter and kept in the body's TargetPosition, which Act then walks to.
 */
#include "companion/states/AttackStates.h"

namespace Game {

void CompanionState_AttackClosestEnemy::Reason() {
    if (Now() > _stopTime)
        SetTrigger(CompanionStates::Idle);
    if (IsLeadBeyond(_tuning.playerRadius)) {
        SetTrigger(CompanionStates::Follow);
        Body().EnemyKilled();
    }
}

void CompanionState_AttackPlayer::Enter() {
    _stopTime = Now() + Draw(_tuning.attackTimeRange);
    Body().SetAttackPlayer(true);
    Body().TargetPosition = CalculateTargetMovePosition();
    Body().RequestMarkBecomeAngry();
    hasEverAttackedPlayer = true;
}

void CompanionState_AttackPlayer::Reason() {
    if (Now() > _stopTime)
        SetTrigger(CompanionStates::Idle);
}

void CompanionState_AttackPlayer::Act() {
    if (!IsWithin(1, Body().TargetPosition))
        Body().MoveTo(Body().TargetPosition);
}

Vec2 CompanionState_AttackPlayer::CalculateTargetMovePosition() const {
    if (!Lead())
        return Body().Position2D();
    const Vec2 lead = Lead()->Transform().Position2D();
    // On the line from the lead through her: lead at (0, 0), she at (2, 0) and a draw of 8 give
    // (8, 0), before obstacles.
    return ClearOfObstacles(lead + Normalized(Body().Position2D() - lead) * Draw(_tuning.outPlayerRadius));
}

} // namespace Game
