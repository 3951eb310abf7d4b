/*
 * Describes the single object that enemies are pooled from, and the size of that pool. BuildEnemy
 * connects its components to each other but sets nothing that belongs to one kind of enemy.
 */
#include "app/templates/EnemyTemplates.h"

#include "app/templates/EffectTemplates.h"
#include "combat/effects/SpriteFlash.h"
#include "core/Layers.h"
#include "core/pools/PoolItem.h"
#include "enemies/EnemyBrains.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyMovement.h"
#include "enemies/EnemyVisuals.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Game {
namespace {

// Everything sits on one object, because moving a child costs as much again and there may be thousands.
void BuildEnemy(SceneObject& object) {
    object.layer = Layers::Enemy;
    object.Add<Rigidbody>();
    object.Add<CircleCollider>();
    // The controller is created inside the call, so the pool item has its address from the start.
    // Both live on this object.
    object.Add<PoolItem>(PoolItemType::Enemy, &object.Add<EnemyController>());
    object.Add<EnemyBrains>();

    auto& visuals = object.Add<EnemyVisuals>();
    visuals.movement = object.Add<EnemyMovement>();

    auto& flash = object.Add<SpriteFlash>();
    // The flash colours whatever renderer it is given, which here is the visuals component itself.
    flash._renderer = visuals;
    flash._flashColor = EnemyHitFlash().color;
    flash._flashTime = EnemyHitFlash().time;
}

} // namespace

Template EnemyTemplate() {
    return {"Enemy", BuildEnemy};
}

std::vector<PoolData> EnemyPools() {
    // Starts with 320 enemies, and one extension of 32 would bring them to 352.
    return {{.AssetReference = EnemyTemplate(), .InitialElementCount = 320, .ExtendCount = 32}};
}

} // namespace Game
