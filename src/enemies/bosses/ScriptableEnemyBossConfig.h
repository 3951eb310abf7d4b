#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "enemies/EnemyType.h"
#include "platform/scene/AssetReference.h"
#include "platform/storage/JsonFields.h"

namespace Game {

NAMED_ENUM(EnemyBossSequenceType, Idle, Chase, Attack, SpecialAttack, WeaponAttack, Wait);
NAMED_ENUM(SpecialAttackType, Charge);

struct EnemyBossSequence {
    EnemyBossSequenceType type = EnemyBossSequenceType::Idle;
    SpecialAttackType specialAttackType = SpecialAttackType::Charge;
    int loopCount = 0;
    float duration = 0;

    JSON_FIELDS(type, specialAttackType, loopCount, duration)
};

// Describes a boss's fight. The attack loops themselves are fixed, in EnemyBossEntity.
struct ScriptableEnemyBossSequenceData {
    Game::EnemyType EnemyType = Game::EnemyType::None;
    std::vector<EnemyBossSequence> Sequences;

    JSON_FIELDS(EnemyType, Sequences)
};

// The boss's template, and what it is made from.
struct BossVisualData {
    AssetReference<Template> reference;
    std::string title; // over its health bar
    float bodyRadius = 1.5f;

    JSON_FIELDS(title, bodyRadius)
};

struct EnemyBossData {
    ScriptableEnemyBossSequenceData sequenceData;
    BossVisualData visualData;

    JSON_FIELDS(sequenceData, visualData)
};

// The bosses' templates and tuning: config/bosses.json. Times are seconds of game time.
struct ScriptableEnemyBossConfig {
    std::optional<std::map<EnemyType, EnemyBossData>> BossData;
    float BossSpecialAttackCooldown = 0;
    int BossSpecialAttackDamageMultiplier = 1;
    float BossChargePrepareDuration = 0;
    float BossChargeSpeedMultiplier = 1;
    float BossChargeTargetingStopPercentage = 0; // the fraction of the preparation after which the aim is fixed

    // Both log an error and give null for a kind without an entry.
    const EnemyBossData* GetBossData(EnemyType type) const;
    const ScriptableEnemyBossSequenceData* GetSequenceData(EnemyType type) const;

    JSON_FIELDS(BossData, BossSpecialAttackCooldown, BossSpecialAttackDamageMultiplier, BossChargePrepareDuration,
                BossChargeSpeedMultiplier, BossChargeTargetingStopPercentage)

private:
    const EnemyBossData* Find(EnemyType type, std::string_view wanted) const;
};

} // namespace Game
