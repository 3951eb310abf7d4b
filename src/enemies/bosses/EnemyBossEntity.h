#pragma once

#include "core/Prelude.h"
#include "enemies/bosses/ScriptableEnemyBossConfig.h"
#include "platform/Forward.h"

namespace Game {

class EnemyBossController;

// A stage boss's mind. Its endless loop decides what comes next, and the states of its brain (BossBrain.h) carry that
// out: the sheriff chases and throws, every other boss chases and charges by turns.
class EnemyBossEntity : public Component {
public:
    // Set by the builder
    Ref<Animator> brainAnimator, visualAnimator;

    Ref<EnemyBossController> controller;
    Vec2 Speed{}; // units a second along each axis
    bool IsInitialized = false;
    int currentSequenceIndex = 0;
    const ScriptableEnemyBossSequenceData* SequenceData = nullptr; // in the scene's configuration
    EnemyBossSequenceType currentSequenceType = EnemyBossSequenceType::Idle;
    SpecialAttackType currentSpecialAttackType = SpecialAttackType::Charge;
    Vec2 CurrentPlayerPosition{};

    void Initialize(EnemyBossController& body, const ScriptableEnemyBossSequenceData* sequenceData, float speed);
    // A loop that is already running goes on.
    void StartSequence();
    void ToggleBrain(bool value);

    // One frame's walk.
    void MoveTo(Vec2 target);
    void UpdateSpriteDirection(Vec2 target);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ChargeLoop();
    Routine WeaponLoop();
    void BeginStep(EnemyBossSequenceType type);
    void OnPauseChanged(bool isPaused);

    TaskHandle _loop;
};

} // namespace Game
