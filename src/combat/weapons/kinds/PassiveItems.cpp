/*
 * Supplies the Attack of two passive items, which their upgrades call too: one hands its owner a
 * health multiplier, the other restarts a healing loop.
 */
#include "combat/weapons/kinds/PassiveItems.h"

#include "core/OrrowinLogger.h"
#include "core/time/WaitForSecondsGameplay.h"

namespace Game {

void WeaponPassiveDemonHeart::Attack() {
    if (IsWeaponEquipped)
        CharacterOwner->SetMaxHealthMultiplier(Level().scale);
}

void WeaponPassiveSweetCider::Attack() {
    if (IsWeaponEquipped)
        RestartAttackRoutine(HealLoop());
}

Routine WeaponPassiveSweetCider::HealLoop() {
    while (IsWeaponEquipped) {
        // Frequency is a period in seconds: 5 heals at 5 s, then 10 s, never at once.
        co_await WaitForSecondsGameplay(Level().frequency);
        const int amount = ToInt(Level().healingAmount);
        CharacterOwner->IncreaseHealth(amount, /*showNumber=*/true);
        OrrowinLogger::LogPassiveSkills(fmt::format("WeaponPassiveSweetCider healed {}.", amount));
    }
}

} // namespace Game
