#pragma once

#include <vector>

#include "combat/weapons/NonProjectileWeapon.h"

namespace Game {

class BullWhipController;

// Cracks up to four whips at once, one along each axis. A lone whip turns with its owner.
class WeaponBullWhip final : public NonProjectileWeapon {
public:
    int Upgrade() override;
    void Attack() override;
    void StopAttack() override { _attackRoutine.Stop(); }

protected:
    void Define() override { Type = WeaponType::BullWhip; }

private:
    Routine StartAttack();
    void AttackWhips();
    void ClearOldWhips();
    void CreateInstances();

    float _cooldown = 0; // as it stood at the last upgrade
    std::vector<Ref<BullWhipController>> _whipInstances;
};

} // namespace Game
