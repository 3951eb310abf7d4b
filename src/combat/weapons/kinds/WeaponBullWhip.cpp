/*
 * Keeps a set of pooled whips and cracks them together from a loop of its own. An upgrade stops
 * that loop, swaps the whips for the new level's and starts it again.
 */
#include "combat/weapons/kinds/WeaponBullWhip.h"

#include "combat/characters/ICharacter.h"
#include "combat/weapons/objects/BullWhipController.h"
#include "core/OrrowinLogger.h"
#include "core/pools/IPoolController.h"
#include "core/time/WaitForSecondsGameplay.h"

namespace Game {

int WeaponBullWhip::Upgrade() {
    const int level = Weapon::Upgrade();
    ClearOldWhips();
    CreateInstances();
    // Must precede Attack, which does nothing for an unequipped weapon.
    IsWeaponEquipped = true;
    _cooldown = Cooldown();
    Attack();
    return level;
}

void WeaponBullWhip::Attack() {
    if (IsWeaponEquipped)
        RestartAttackRoutine(StartAttack());
}

Routine WeaponBullWhip::StartAttack() {
    const TimeService& time = Services::Get<TimeService>();
    co_await NextFrame();
    while (IsWeaponEquipped) {
        // Checked before each crack, so none starts during a pause.
        while (time.IsPaused.Value())
            co_await NextFrame();
        AttackWhips();
        co_await WaitForSecondsGameplay(_cooldown);
    }
}

void WeaponBullWhip::AttackWhips() {
    for (BullWhipController* whip : _whipInstances) {
        // An owner facing straight up or down has x 0 and counts as facing right. Two or more
        // whips keep their own sides.
        if (_whipInstances.size() == 1 && CharacterOwner)
            whip->FlipWhip(CharacterOwner->Direction().x >= 0);
        whip->Attack();
        PlayWeaponAudio();
    }
}

void WeaponBullWhip::ClearOldWhips() {
    // The loop walks _whipInstances, so it stops before they are returned.
    StopAttack();
    for (const BullWhipController* whip : _whipInstances)
        if (whip)
            Pool()->Return(whip->PooledObject);
    _whipInstances.clear();
}

void WeaponBullWhip::CreateInstances() {
    constexpr Vec2 Directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // An amount of 2 gives the two whips along x, 2.5 gives three, and anything above 3 gives
    // four.
    for (size_t k = 0; k < std::size(Directions) && static_cast<float>(k) < Level().amount; ++k) {
        BullWhipController* whip = SpawnWeaponItem<BullWhipController>(Directions[k]);
        if (!whip)
            return OrrowinLogger::LogError("Whip instance is null");
        whip->SetScale(Directions[k], Level().scale);
        whip->SetParticleLifetime(Duration());
        whip->SetCharacter(Host());
        whip->Host().SetActive(true);
        _whipInstances.emplace_back(whip);
    }
}

} // namespace Game
