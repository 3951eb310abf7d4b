#pragma once

#include "core/Prelude.h"
#include "enemies/EnemyType.h"
#include "platform/render/Sprite.h"
#include "platform/scene/AssetReference.h"

namespace Game {

struct EnemyVisualData;
struct EnemyWave;

// Questions about a kind of enemy.
namespace EnemyExtensions {

constexpr bool IsFlying(EnemyType type) {
    return type == EnemyType::Monster_Bird1;
}
constexpr bool IsBoss(EnemyType type) {
    return type == EnemyType::Boss_InfernalSheriff || type == EnemyType::Boss_Bull;
}
bool IsElite(EnemyType type);
// An elite kind, or any kind that its row makes elite: heavy, and it drops a chest.
bool IsElite(EnemyType type, const EnemyWave& row);

// Logs an error and throws std::out_of_range for a kind that the enemy configuration lacks.
const EnemyVisualData& GetEnemyVisualData(EnemyType type);
Sprite GetEnemySpriteLibraryAsset(EnemyType type);
const AssetReference<Template>& GetEnemyAssetReference();

// Any kind but None and Boss_Bull.
EnemyType GetRandomEnemyType();

} // namespace EnemyExtensions
} // namespace Game
