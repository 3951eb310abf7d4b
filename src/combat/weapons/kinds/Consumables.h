#pragma once

#include "combat/weapons/Weapon.h"

namespace Game {

// What is offered when nothing else is left. Taking one acts at once, by its first row's amount, and it never levels.
class Consumable : public Weapon {
public:
    void Attack() override {}
    void StopAttack() override {}
};

// Heals its owner.
class WeaponBurger final : public Consumable {
public:
    int Upgrade() override;

protected:
    void Define() override { Type = WeaponType::FloorBurger; }
};

// Pays coins into the run's wallet.
class WeaponExtraCoins final : public Consumable {
public:
    int Upgrade() override;

protected:
    void Define() override { Type = WeaponType::ExtraCoins; }
};

} // namespace Game
