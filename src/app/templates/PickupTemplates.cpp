/*
 * Builds the pools of things that lie on the ground from one table, Kinds. Build makes what the
 * kinds share: the trigger circle, the CollectibleController, the PoolItem and a child that
 * carries the sprite. It then calls the kind's specialize, if there is one, which adds a
 * controller of its own and links it to the collectible.
 */
#include "app/templates/PickupTemplates.h"

#include "combat/pickups/ChestController.h"
#include "combat/pickups/CollectibleController.h"
#include "combat/pickups/CrateController.h"
#include "combat/pickups/PowerUpController.h"
#include "core/Layers.h"
#include "core/pools/PoolItem.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {
namespace {

constexpr float TriggerRadius = 0.4f;
constexpr float ArrowHeight = 1.9f;

// Closed until the trigger "Open".
Animator& AddLid(SceneObject& object, SpriteRenderer& sprite) {
    AnimatorController lid;
    lid.AddState("Closed").PlaysClip("closed");
    lid.AddState("Open").PlaysClip("open");
    // The one transition there is: nothing in this controller leads from Open back to Closed.
    lid.AddTransition("Closed", "Open").OnTrigger("Open");
    return object.Add<Animator>(std::move(lid), &sprite);
}

void MakePowerUp(CollectibleController& collectible, SpriteRenderer& sprite) {
    collectible.powerUpController = collectible.Host().Add<PowerUpController>();
    collectible.powerUpController->_mySpriteRenderer = sprite;
}

void MakeCrate(CollectibleController& collectible, SpriteRenderer& sprite) {
    auto& crate = collectible.Host().Add<CrateController>();
    crate._spriteRenderer = sprite;
    // The animator sits on the collectible's own object while the sprite is on its child "Look",
    // which is why AddLid is handed the sprite.
    crate._animator = AddLid(collectible.Host(), sprite);
    collectible.crateController = crate;
}

void MakeChest(CollectibleController& collectible, SpriteRenderer& sprite) {
    SceneObject& object = collectible.Host();
    auto& chest = object.Add<ChestController>();
    sprite.useEngineTime = true; // it opens while the game is paused
    chest._spriteRenderer = sprite;
    chest._animator = AddLid(object, sprite);
    chest._arrow = object.CreateChild("Arrow").Add<SpriteRenderer>("pickups/ChestArrow", SortingLayer::Effects);
    chest._arrow->offset.y = ArrowHeight;
    collectible.chestController = chest;
}

// A row of the table below. Without a specialize function the kind is a plain collectible.
struct Kind {
    CollectibleType type;
    const char* sprite;
    int poolSize;
    void (*specialize)(CollectibleController&, SpriteRenderer&) = nullptr;
};

constexpr Kind Kinds[] = {
    {CollectibleType::GreenGem, "pickups/GreenGem", 256},
    {CollectibleType::BlueGem, "pickups/BlueGem", 96},
    {CollectibleType::RedGem, "pickups/RedGem", 2},
    {CollectibleType::Coin, "pickups/Coin", 24},
    {CollectibleType::Health, "pickups/Health", 4},
    {CollectibleType::PowerUp, "pickups/PowerUp", 4, MakePowerUp},
    {CollectibleType::Crate, "pickups/Crate", 48, MakeCrate},
    {CollectibleType::Chest, "pickups/Chest", 4, MakeChest},
};

// The sprite has to exist before specialize runs, since the special controllers keep a reference
// to it.
void Build(SceneObject& object, const Kind& kind) {
    object.layer = Layers::Item;
    object.Add<CircleCollider>(TriggerRadius, ColliderKind::Trigger);
    auto& collectible = object.Add<CollectibleController>(kind.type);
    object.Add<PoolItem>(kind.type, &collectible);
    collectible._look = object.CreateChild("Look");
    auto& sprite = collectible._look->Add<SpriteRenderer>(kind.sprite, SortingLayer::Pickups);
    if (kind.specialize)
        kind.specialize(collectible, sprite);
}

} // namespace

std::vector<PoolData> PickupPools() {
    std::vector<PoolData> pools;
    for (const Kind& kind : Kinds) {
        // Capturing the row by reference works because Kinds has static storage and outlives the
        // pools. A table local to this function would leave the templates with a dangling
        // reference.
        const Template recipe{EnumName(kind.type), [&kind](SceneObject& object) { Build(object, kind); }};
        pools.push_back({recipe, kind.poolSize});
    }
    return pools;
}

} // namespace Game
