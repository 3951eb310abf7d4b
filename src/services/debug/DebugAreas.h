#pragma once

#include "combat/pickups/CollectibleType.h"
#include "core/Prelude.h"

namespace Game {

// The testers' three zones on the ground, which the debug panel shows and hides.
class DebugAreas : public Component {
public:
    Ref<SceneObject> ChestSpawnArea, MagnetSpawnArea, KillAllSpawnArea;

    void Toggle();
};

// One of those zones. It appears beside the player, and lays its pick-up in its middle each time he walks in.
class DebugSpawnArea : public Component {
public:
    static constexpr float Radius = 2; // world units

    Vec2 offset{}; // from the player
    CollectibleType type = CollectibleType::Chest;
    std::optional<PowerUpType> powerUpType;

    void OnEnable() override;
    void Update() override;

private:
    bool _isPlayerInside = false;
};

} // namespace Game
