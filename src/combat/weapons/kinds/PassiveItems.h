#pragma once

#include "combat/characters/ICharacter.h"
#include "combat/characters/PlayerService.h"
#include "combat/weapons/PassiveWeapon.h"

namespace Game {

// The item of one kind, with its flag in the PlayerService.
template <WeaponType Kind, auto Mark>
class PassiveWeaponOf : public PassiveWeapon {
protected:
    void Define() override { Type = Kind; }
    void MarkAsUpgraded() override { (Services::Get<PlayerService>().*Mark)(); }
};

// An item that hands one column of its row to one of its owner's setters.
template <WeaponType Kind, auto Mark, float WeaponLevelData::*Column, void (ICharacter::*Set)(float)>
class StatItem final : public PassiveWeaponOf<Kind, Mark> {
public:
    void Attack() override {}

protected:
    void HandleUpgrade() override { ((*this->CharacterOwner).*Set)(this->Level().*Column); }
};

using WeaponPassiveCheetahJerky = StatItem<WeaponType::CheetahJerky, &PlayerService::MarkCheetahJerkyAsUpgraded,
                                           &WeaponLevelData::cooldownFactor, &ICharacter::SetCooldownReduction>;
using WeaponPassivePocketWatch = StatItem<WeaponType::PocketWatch, &PlayerService::MarkPocketWatchAsUpgraded,
                                          &WeaponLevelData::durationFactor, &ICharacter::SetDurationIncrease>;
using WeaponPassiveMoonshine = StatItem<WeaponType::Moonshine, &PlayerService::MarkMoonshineAsUpgraded,
                                        &WeaponLevelData::baseDamage, &ICharacter::SetExtraDamage>;
using WeaponPassivePortableVortex = StatItem<WeaponType::PortableVortex, &PlayerService::MarkPortableVortexAsUpgraded,
                                             &WeaponLevelData::area, &ICharacter::SetMagnetRange>;
using WeaponPassiveSpiritsBoots = StatItem<WeaponType::SpiritsBoots, &PlayerService::MarkSpiritsBootsAsUpgraded,
                                           &WeaponLevelData::speed, &ICharacter::SetExtraMoveSpeed>;
using WeaponPassiveSpringFingers = StatItem<WeaponType::SpringFingers, &PlayerService::MarkSpringFingersAsUpgraded,
                                            &WeaponLevelData::speed, &ICharacter::SetExtraAttackSpeed>;

// Multiplies its owner's maximum health by the row's scale, and does so again after a revival.
class WeaponPassiveDemonHeart final
    : public PassiveWeaponOf<WeaponType::DemonHeart, &PlayerService::MarkDemonHeartAsUpgraded> {
public:
    void Attack() override;

protected:
    void HandleUpgrade() override { Attack(); }
};

// Heals its owner at a fixed period of game time. An upgrade or a revival restarts the period.
class WeaponPassiveSweetCider final
    : public PassiveWeaponOf<WeaponType::SweetCider, &PlayerService::MarkSweetCiderAsUpgraded> {
public:
    void Attack() override;

protected:
    void HandleUpgrade() override { Attack(); }

private:
    Routine HealLoop();
};

} // namespace Game
