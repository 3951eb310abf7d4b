/*
 * Looks up a boss's entry by its enemy type. Both getters go through Find, which logs why it has
 * nothing to give and returns null.
 */
#include "enemies/bosses/ScriptableEnemyBossConfig.h"

#include "core/OrrowinLogger.h"

namespace Game {

const EnemyBossData* ScriptableEnemyBossConfig::GetBossData(EnemyType type) const {
    return Find(type, "boss");
}

const ScriptableEnemyBossSequenceData* ScriptableEnemyBossConfig::GetSequenceData(EnemyType type) const {
    const EnemyBossData* data = Find(type, "sequence");
    // It points into the map's own entry, so it holds only as long as BossData keeps that entry.
    return data ? &data->sequenceData : nullptr;
}

const EnemyBossData* ScriptableEnemyBossConfig::Find(EnemyType type, std::string_view wanted) const {
    if (!BossData) {
        OrrowinLogger::LogError("BossData is null");
        return nullptr;
    }
    if (const auto found = BossData->find(type); found != BossData->end())
        return &found->second;
    OrrowinLogger::LogError(fmt::format("No {} data found for enemy type {}", wanted, EnumName(type)));
    return nullptr;
}

} // namespace Game
