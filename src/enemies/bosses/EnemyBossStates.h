#pragma once

#include "platform/animation/AnimatorId.h"

// The parameters of a boss's two animators.
namespace Game::EnemyBossStates {

using Platform::AnimatorId;

// Triggers of the brain. Attack also starts the look's wind-up.
inline constexpr AnimatorId Idle = "idle", Attack = "attack", Run = "run";

// Flags of the look, and the pace of its charge.
inline constexpr AnimatorId IsMoving = "isMoving", IsPreparingCharge = "isPreparingCharge", IsInAttack = "isInAttack";
inline constexpr AnimatorId IsAttackFinished = "isAttackFinished", IsDead = "isDead";
inline constexpr AnimatorId MotionSpeed = "MotionSpeed";

} // namespace Game::EnemyBossStates
