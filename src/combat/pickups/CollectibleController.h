#pragma once

#include <optional>

#include "combat/pickups/ICollectible.h"
#include "platform/tween/Tween.h"

namespace Game {

class ChestController;
class CrateController;
class PowerUpController;
struct PooledObject;

// One pooled pick-up, from a character's touch to its reward. The reward is the player's, whoever touched it. While it
// lies still it costs no update.
class CollectibleController final : public Component, public ICollectible {
public:
    // All but gems wait until a character is this near, however wide the magnet.
    static constexpr float ChestPlayerMinDistance = 1.5f;

    // Set by the builder; at most one of the three.
    Ref<PowerUpController> powerUpController;
    Ref<ChestController> chestController;
    Ref<CrateController> crateController;
    Ref<SceneObject> _look; // the child that carries the picture

    PooledObject* pooledObject = nullptr; // set at each spawn

    explicit CollectibleController(Game::CollectibleType type) : _collectibleType(type) {}

    Game::CollectibleType CollectibleType() const override { return _collectibleType; }
    int Value() const override { return _value; }
    Collider& Collider2D() const override;
    bool Is(Game::CollectibleType type) const { return _collectibleType == type; }
    bool IsChest() const { return chestController; }
    bool IsCrate() const { return crateController; }

    // For a crate, the type is that of its content.
    void Initialize(Game::CollectibleType collectibleType, int value, std::optional<PowerUpType> powerUpType = {},
                    std::optional<ChestType> chestType = {}, bool isCrate = false, bool isDrop = false);
    void IncreaseValue(int increase) { _value += increase; }
    // Jumps into view.
    void PopIn();
    // If it lies in an obstacle, slides to the nearest walkable place.
    void LeaveObstacles();

    // A character's magnet has reached it.
    void Collect(SceneObject& target);
    void Pickup(SceneObject& target);
    // Draws it to the player from any distance. Nothing happens to one that is taken already.
    void GrabWithMagnet();

    void Awake() override;
    void OnTriggerStay(Collider& other) override;

private:
    void LiftOff();
    Task<> SlideToWalkablePosition();
    Routine FlyToPlayer(Ref<SceneObject> target);
    Routine LinearMoveToPlayer();
    Routine ArriveInPlay();
    void OnFlyToPlayerFinished();
    void GiveReward();

    Game::CollectibleType _collectibleType;
    Ref<Collider> _collider2D;
    int _value = 0;
    bool _ignorePortableVortex = false;
    Tween _slide;
};

} // namespace Game
