#pragma once

#include <vector>

#include "combat/characters/CharacterStats.h"
#include "combat/weapons/WeaponType.h"
#include "core/Prelude.h"
#include "core/Signal.h"
#include "platform/Forward.h"

namespace Game {

class WeaponsHandler;
struct GameCharacterData;
struct Inventory;
struct WeaponBattleGameData;

// A fighter on the player's side: the player or the companion. Weapons, enemies, pick-ups and screens reach either one
// through this. It is implemented by a component, so `object.Get<ICharacter>()` finds it; keep AsRef() beyond a frame.
class ICharacter {
public:
    virtual int Id() const = 0;
    virtual SceneObject& Transform() const = 0;
    virtual Platform::Rigidbody* Rigidbody2D() const = 0;
    virtual Game::Inventory* Inventory() const = 0;
    virtual Game::WeaponsHandler* WeaponsHandler() const = 0;
    virtual Game::GameCharacterData* GameCharacterData() const = 0;
    virtual bool IsActive() const = 0;
    Ref<ICharacter> AsRef() { return {this, Transform()}; }

    // The side that it looks to: (-1, 0) or (1, 0).
    virtual Vec2 Direction() const = 0;
    // Where it wants to go; zero while it stands.
    virtual Vec2 TargetDirection() const = 0;
    // The last direction in which it moved.
    virtual Vec2 FacingDirection() const = 0;

    // May fall below 0.
    virtual Observable<int>& CurrentHealth() = 0;
    virtual Observable<int>& MaxHealth() = 0;
    virtual void IncreaseHealth(int amount, bool showNumber) = 0;
    virtual void SetMaxHealthMultiplier(float multiplier) = 0;
    virtual void TakeDamage(int damage) = 0;
    virtual void Revive() = 0;
    virtual Signal<>& OnDeath() = 0;
    virtual Signal<>& OnRevive() = 0;
    // Health points for each unit of its health bar's width.
    virtual float HealthBarScaleFactor() const = 0;

    // Sets the radius of the circle that attracts pick-ups.
    virtual void MagnetRange(float range) = 0;
    // The flat damage bonus bought at the spire.
    virtual int SpireDamage() const = 0;
    // It took this upgrade on the level-up screen.
    virtual void OnUpgradeLevelDone(WeaponType type) = 0;

    virtual CharacterStats& Stats() = 0;
    Observable<float>& CooldownReduction() { return Stats().CooldownReduction; }
    Observable<float>& DurationIncrease() { return Stats().DurationIncrease; }
    Observable<float>& HealthRegen() { return Stats().HealthRegen; }
    Observable<float>& ExtraDamage() { return Stats().ExtraDamage; }
    Observable<float>& DamageScale() { return Stats().DamageScale; }
    Observable<float>& ExtraAttackSpeed() { return Stats().ExtraAttackSpeed; }
    Observable<float>& ExtraMoveSpeed() { return Stats().ExtraMoveSpeed; }
    Observable<float>& MaxHealthMultiplier() { return Stats().MaxHealthMultiplier; }
    Event<float>& MaxHealthChanged() { return Stats().MaxHealthChanged; }

    void SetCooldownReduction(float value) { CooldownReduction().Set(value); }
    void SetDurationIncrease(float value) { DurationIncrease().Set(value); }
    void SetHealthRegen(float value) { HealthRegen().Set(value); }
    void SetExtraDamage(float value) { ExtraDamage().Set(value); }
    void SetDamageScale(float value) { DamageScale().Set(value); }
    void SetExtraAttackSpeed(float value) { ExtraAttackSpeed().Set(value); }
    void SetExtraMoveSpeed(float value) { ExtraMoveSpeed().Set(value); }
    void SetMagnetRange(float range) { MagnetRange(range); }

    // Whether it holds every one of these kinds: at its last level, or at any level. True for an empty list.
    bool HasWeaponsMax(const std::vector<WeaponType>& types) const;
    bool HasWeaponsAny(const std::vector<WeaponType>& types) const;

    // Its weapons as a stored run keeps them. Records of kinds that it cannot carry are skipped.
    std::vector<WeaponBattleGameData> GetWeaponUpgradeData() const;
    void SetWeaponUpgradeData(const std::vector<WeaponBattleGameData>& records);

protected:
    ~ICharacter() = default;
};

} // namespace Game
