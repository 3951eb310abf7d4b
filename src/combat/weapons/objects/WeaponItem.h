#pragma once

#include "combat/weapons/objects/WeaponInstance.h"

namespace Game {

// An area that hits every enemy inside it, for as long as its weapon keeps it. Its hits count as the player's, whoever
// carries it.
class WeaponItem : public WeaponInstance {
public:
    void Initialize(Game::Weapon& weapon, Vec2 position) override;
    // It follows that object from now on.
    void SetCharacter(SceneObject& character);

    void LateUpdate() override;
    void OnTriggerStay(Collider& other) override { TryHitEnemy(other, DamageType::WeaponPlayer); }

private:
    Ref<SceneObject> _character;
};

} // namespace Game
