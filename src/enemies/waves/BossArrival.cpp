/*
 * Stages a boss's entrance in two steps. The warning and the effects start at once, while the boss
 * is instantiated, switched off and initialized. A delayed call then ends the warning, switches
 * him on, fades him in and starts his sequence.
 */
#include "enemies/waves/BossArrival.h"

#include "core/assets/Assets.h"
#include "core/assets/ConfigMap.h"
#include "enemies/ScriptableEnemyConfig.h"
#include "enemies/bosses/EnemyBossController.h"
#include "enemies/bosses/EnemyBossEntity.h"
#include "enemies/bosses/ScriptableEnemyBossConfig.h"
#include "enemies/waves/EnemyStrength.h"
#include "enemies/waves/FieldEffects.h"
#include "enemies/world/MapManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileMap.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

constexpr float FadeInDelay = 0.1f, FadeInDuration = 1;

void Reveal(EnemyBossController& boss) {
    SpriteRenderer& sprite = *boss.spriteRenderer;
    // Made transparent before it is switched on: the fade waits for FadeInDelay, and the sprite
    // would show in its old colour until then.
    sprite.color.a = 0;
    boss.Host().SetActive(true);
    FieldEffects::EndBossWarning();
    Tweens::To(sprite, 0.0f, 1.0f, FadeInDuration, [&sprite](float alpha) {
        sprite.color.a = alpha;
    }).SetDelay(FadeInDelay);
    boss.enemyBossEntity->StartSequence();
}

// Sets the clone up, and keeps it hidden until the warning is over.
EnemyBossController* OnBossSpawned(SceneObject& object, const EnemyWave& row, EnemyType kind, Vec3 point, float radius,
                                   SceneObject& player) {
    object.SetActive(false);
    auto* const boss = object.Get<EnemyBossController>();
    if (!boss)
        return nullptr;
    const EnemyStrength strength = EnemyStrength::Of(row);
    // Has to come before the delayed call, as Reveal starts the sequence of a boss that must be
    // set up by then.
    boss->Initialize(row, kind, point, strength.speed, strength.health, strength.damage, radius, &player);
    Tweens::DelayedCall(boss, ConfigMap::enemyConfig->BossWarningDuration, [boss] { Reveal(*boss); });
    return boss;
}

} // namespace

EnemyBossController* StartBossArrival(const EnemyWave& row, EnemyType kind, float radius, SceneObject& player) {
    if (const MapManager* map = MapManager::Instance(); map && map->TilemapDesert)
        map->TilemapDesert->Host().SetActive(false);
    FieldEffects::StartBossWarning();
    // Taken once, so the spawn effect and the boss get the same point even if the player walks on
    // during the warning.
    const Vec3 point = player.Position() + FieldEffects::BossOffset; // he walks in from above the player
    FieldEffects::Place(VFXType::RingOfFire, player.Position());
    FieldEffects::Place(VFXType::BossSpawn, point);

    // Null comes back when the kind has no data, when nothing could be instantiated, or when the
    // object lacks an EnemyBossController.
    const EnemyBossData* data = ConfigMap::enemyBossConfig->GetBossData(kind);
    SceneObject* const object = data ? Assets::InstantiateAssetReference(data->visualData.reference) : nullptr;
    return object ? OnBossSpawned(*object, row, kind, point, radius, player) : nullptr;
}

} // namespace Game
