#pragma once

#include <string>

#include "combat/weapons/WeaponData.h"
#include "core/Prelude.h"
#include "enemies/DamageType.h"

namespace Game {

class ICharacter;
class IPoolController;
class WeaponInstance;

// The base of every weapon and item. A fighter has one of each kind that it could ever own, under its WeaponsHandler.
// A weapon starts at level 0; the first upgrade equips it, and every upgrade restarts its attack with the new numbers.
class Weapon : public Component {
public:
    static constexpr float KnockBackFactor = 7;

    std::string _audioName; // set by the builder; may be empty

    std::string Id;
    WeaponType Type{};
    WeaponStatus Status = WeaponStatus::Inactive;
    int CurrentLevel = 0; // 0: not owned
    // Both point into the run's game data, and are null until that is loaded.
    const WeaponData* Data = nullptr;
    const WeaponLevelData* LevelData = nullptr;
    Ref<ICharacter> CharacterOwner; // a boss's weapons have none
    bool IsWeaponEquipped = false;

    // Sets Type. Awake calls it, and so may a builder that needs the kind sooner.
    virtual void Define() = 0;
    // Starts or restarts fighting.
    virtual void Attack() = 0;
    virtual void StopAttack() = 0;
    // Takes its data, and the first level's row.
    virtual void Initialize();
    // Gives the new level.
    virtual int Upgrade();
    virtual void PlayWeaponAudio();

    // The level's numbers with the owner's bonuses. Times are seconds of game time.
    int Damage() const;
    int CriticalDamage() const;
    float CriticalChance() const { return Level().chance; }
    float Cooldown() const;
    float Duration() const;
    float Speed() const;
    float HitBoxDelay() const { return Level().hitboxDelay; }
    float Area() const { return Level().area; }
    float KnockBackValue() const { return Level().knockback * KnockBackFactor; }
    int MaxLevel() const { return Data ? static_cast<int>(Data->levels.size()) : 0; }
    // The row in force; an empty one while there is none.
    const WeaponLevelData& Level() const;

    // Rolls for a critical hit.
    int GetDamageValue(bool& isCritical) const;
    DamageType GetDamageType() const;

    void SetCharacterOwner(ICharacter* character);
    ICharacter* GetCharacterOwner() const { return CharacterOwner; }
    // Registers with the nearest WeaponsHandler above it, provided that the run has data for its kind.
    void LoadWeaponData();
    // Retires it in favour of its evolved form. It keeps its level and its slot.
    void Evolve();
    bool IsEquiped() const { return IsWeaponEquipped; }
    // Restores it from a stored run. A retired weapon gets its level back and stays silent.
    void SetWeaponStatusOnCacheLoad(int level, WeaponStatus status, bool equipped);

    // The pool named after its kind; null when the scene has none.
    IPoolController* Pool();
    // Null when the pool has nothing to give.
    WeaponInstance* SpawnWeaponInstance(Vec2 position);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void UpdateStatus();
    virtual void OnCharacterRevive();
    virtual void OnCharacterDeath() {}

    // Replaces the running attack routine. While the owner is hidden none starts: the revival brings it back.
    void RestartAttackRoutine(Routine routine);

    TaskHandle _attackRoutine;

private:
    void UseRowOf(int level);
    void IgnoreOwner();

    Ref<IPoolController> _pool;
};

} // namespace Game
