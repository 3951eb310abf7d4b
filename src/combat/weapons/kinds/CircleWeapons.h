#pragma once

#include "combat/weapons/NonProjectileWeapon.h"

namespace Game {

class CircleController;

// Keeps one damaging circle round its owner. The circle works by itself; it is hidden while the owner is dead.
class CircleWeapon : public NonProjectileWeapon {
public:
    int Upgrade() override;
    void Attack() override {}
    void StopAttack() override { ShowCircle(false); }

protected:
    // The name is for messages.
    explicit CircleWeapon(const char* name) : _name(name) {}

    void OnCharacterRevive() override;
    void OnCharacterDeath() override { ShowCircle(false); }

private:
    void CreateCircle();
    void ShowCircle(bool isShown);

    const char* _name;
    Ref<CircleController> _circle;
};

class WeaponHolyWard final : public CircleWeapon {
public:
    WeaponHolyWard() : CircleWeapon("Holy Ward") {}

protected:
    void Define() override { Type = WeaponType::HolyWard; }
};

class WeaponOutlawsAura final : public CircleWeapon {
public:
    WeaponOutlawsAura() : CircleWeapon("Outlaws Aura") {}

protected:
    void Define() override { Type = WeaponType::OutlawsAura; }
};

} // namespace Game
