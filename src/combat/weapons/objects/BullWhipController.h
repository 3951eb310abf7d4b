#pragma once

#include <vector>

#include "combat/weapons/objects/WeaponItem.h"
#include "platform/Forward.h"
#include "platform/tween/Tween.h"

namespace Game {

// One whip in its owner's hand. It shows and hurts only during a crack.
class BullWhipController final : public WeaponItem {
public:
    static constexpr float CrackSeconds = 0.3f;

    std::vector<Ref<ParticleSystem>> whipParticles; // set by the builder

    // The weapon scales and activates it.
    void Initialize(Game::Weapon& weapon, Vec2 position) override;
    // Lays it along one of the four axes; opposite directions mirror each other.
    void SetScale(Vec2 direction, float scale);
    void SetParticleLifetime(float seconds);
    void FlipWhip(bool isRight);

    void Attack();
    void ToggleParticles(bool isOn);

private:
    void SetCracking(bool isCracking);

    Tween _crackEnd;
};

} // namespace Game
