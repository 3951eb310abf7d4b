#pragma once

#include "combat/weapons/objects/WeaponItem.h"

namespace Game {

// A damaging circle round a character. Its template is one unit across, so the weapon's area is its radius.
class CircleController : public WeaponItem {
public:
    static constexpr float ScaleMultiplier = 2;

    void Initialize(Game::Weapon& weapon, Vec2 position) override;
    void SetArea(float area) { Host().SetLocalScale(area * ScaleMultiplier); }
    void ChangeObjectActive(bool isActive) { Host().SetActive(isActive); }
};

class HolyWardController final : public CircleController {};

// Its hits may heal the owner.
class OutlawsAuraController final : public CircleController {
public:
    float _healChance = 0.5f;
    int _healAmount = 1;

protected:
    void OnHitEnemy(EnemyBase& enemy, Vec2 direction, DamageType damageType) override;
};

} // namespace Game
