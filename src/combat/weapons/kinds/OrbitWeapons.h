#pragma once

#include <vector>

#include "combat/weapons/ProjectileWeapon.h"

namespace Game {

class OrbitingInstance;

// A weapon whose bullets circle the character, evenly spaced at the level's area. The attack loop is only its clock.
// Their places are worked out from game time, so they never drift.
class OrbitWeapon : public ProjectileWeapon {
public:
    static constexpr float DegreesPerSpeed = 150; // a second

    // Replaces all instances with those of the new level.
    int Upgrade() override;
    void LateUpdate() override;

protected:
    // The name is for messages.
    explicit OrbitWeapon(const char* name) : _name(name) {}

    void OnCharacterRevive() override;
    void ClearInstances();
    void ToggleCollisionCheck(bool isOn);

    std::vector<Ref<OrbitingInstance>> _instances;
    bool _isDisappeared = false; // shrunk away; the orbit rests

private:
    static constexpr int MaxInstances = 64; // whatever a row asks for

    void CreateInstances();
    void RotateInstances();

    const char* _name;
};

// The spurs hit for the weapon's duration, shrink away, and grow back after the cooldown.
class WeaponBlessedSpurs final : public OrbitWeapon {
public:
    WeaponBlessedSpurs() : OrbitWeapon("Blessed Spurs") {}

    void StopAttack() override;

protected:
    void Define() override { Type = WeaponType::BlessedSpurs; }
    Routine AimAndShootAllProjectiles(float interval) override;

private:
    float FadeDuration() const;
    void FadeInstance(SceneObject& spur);
    void GrowInstance(SceneObject& spur, float delay);
};

// The grips never rest.
class WeaponTemporalGrips final : public OrbitWeapon {
public:
    WeaponTemporalGrips() : OrbitWeapon("Temporal Grips") {}

protected:
    void Define() override { Type = WeaponType::TemporalGrips; }
    Routine AimAndShootAllProjectiles(float interval) override;
};

} // namespace Game
