/*
 * Ties a weapon to the run's data, its owner and its pool, and turns the current level's row into
 * fighting numbers. Awake fixes the kind, OnEnable takes the data and registers with the handler,
 * and the handler passes on the owner. Upgrades and restored runs choose LevelData through
 * UseRowOf, and the number getters read it through Level(). Status decides whether a revival
 * restarts the attack: Normal does, Inactive and Evolution do not.
 */
#include "combat/weapons/Weapon.h"

#include "combat/characters/PlayerManager.h"
#include "combat/weapons/WeaponEvents.h"
#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/WeaponsHandler.h"
#include "combat/weapons/objects/WeaponInstance.h"
#include "core/pools/PoolItem.h"
#include "core/pools/PoolManager.h"
#include "enemies/EnemyController.h"
#include "flow/SceneEvents.h"
#include "platform/audio/AudioService.h"

namespace Game {

void Weapon::Awake() {
    // Define comes first because the Id is looked up from the Type that it sets.
    Define();
    Id = WeaponExtension::GetWeaponIDWithType(Type);
}

void Weapon::OnEnable() {
    const WeaponManager* manager = WeaponManager::Instance();
    // The manager raises its event during Initialize, so a weapon enabled after that loads at
    // once, and an earlier one waits for the event.
    if (manager && manager->IsWeaponManagerReady)
        LoadWeaponData();
    else
        WeaponEvents::OnWeaponManagerReady.Subscribe(this, &Weapon::LoadWeaponData);
}

void Weapon::OnDisable() {
    WeaponEvents::OnWeaponManagerReady.Unsubscribe(this);
}

void Weapon::OnDestroy() {
    IgnoreOwner();
    SceneEvents::OnSceneTransitionGameToMain.Unregister<&Weapon::StopAttack>(this);
}

void Weapon::LoadWeaponData() {
    Data = WeaponManager::Instance()->GetWeaponData(Type);
    if (WeaponsHandler* handler = Host().GetInParents<WeaponsHandler>(); Data && handler)
        handler->RegisterWeapon(*this);
}

void Weapon::SetCharacterOwner(ICharacter* character) {
    // Leaving the former owner first keeps a repeated call with the same character from
    // registering the handlers twice.
    IgnoreOwner();
    CharacterOwner = character ? character->AsRef() : nullptr;
    if (!character)
        return;
    character->OnRevive().Register<&Weapon::OnCharacterRevive>(this);
    character->OnDeath().Register<&Weapon::OnCharacterDeath>(this);
}

void Weapon::IgnoreOwner() {
    if (!CharacterOwner)
        return;
    CharacterOwner->OnRevive().Unregister<&Weapon::OnCharacterRevive>(this);
    CharacterOwner->OnDeath().Unregister<&Weapon::OnCharacterDeath>(this);
}

void Weapon::Initialize() {
    Data = WeaponManager::Instance()->GetWeaponData(Type);
    UseRowOf(1);
}

int Weapon::Upgrade() {
    UpdateStatus();
    // The count is not capped here: with 8 rows, a call at level 8 returns 9 and keeps row 8.
    // UpgradeWeapon therefore checks MaxLevel beforehand.
    UseRowOf(++CurrentLevel);
    return CurrentLevel;
}

// A level that has no row leaves the last one in force.
void Weapon::UseRowOf(int level) {
    if (level >= 1 && level <= MaxLevel())
        LevelData = &Data->levels[level - 1];
}

void Weapon::UpdateStatus() {
    if (Status != WeaponStatus::Inactive)
        return;
    Status = WeaponStatus::Normal;
    // Unregistering first leaves a single registration, even if a restored run had set the status
    // back to Inactive.
    SceneEvents::OnSceneTransitionGameToMain.Unregister<&Weapon::StopAttack>(this);
    SceneEvents::OnSceneTransitionGameToMain.Register<&Weapon::StopAttack>(this);
}

void Weapon::Evolve() {
    Status = WeaponStatus::Evolution;
    StopAttack();
}

void Weapon::SetWeaponStatusOnCacheLoad(int level, WeaponStatus status, bool equipped) {
    Status = status;
    // Without Data, MaxLevel is 0 and the level becomes 0; with 8 rows a stored 9 becomes 8.
    CurrentLevel = std::clamp(level, 0, MaxLevel());
    if (status == WeaponStatus::Evolution) {
        UseRowOf(CurrentLevel);
        StopAttack(); // as a start weapon it may be fighting already
    } else if (CurrentLevel > 0) {
        // Stepping back lets the virtual Upgrade arrive at the stored level: a stored 5 drops to
        // 4, then Upgrade makes it 5 and picks levels[4].
        --CurrentLevel;
        Upgrade();
        Attack();
    }
    IsWeaponEquipped = equipped;
}

void Weapon::OnCharacterRevive() {
    if (Status == WeaponStatus::Normal)
        Attack();
}

void Weapon::RestartAttackRoutine(Routine routine) {
    _attackRoutine.Stop();
    if (Host().IsActiveInHierarchy())
        _attackRoutine = StartRoutine(std::move(routine));
}

void Weapon::PlayWeaponAudio() {
    if (!_audioName.empty())
        Engine::Get<AudioService>().Play(_audioName);
}

const WeaponLevelData& Weapon::Level() const {
    static const WeaponLevelData none;
    return LevelData ? *LevelData : none;
}

int Weapon::Damage() const {
    const float base = Level().baseDamage;
    ICharacter* owner = CharacterOwner;
    if (!owner)
        return ToInt(base);
    // Scale and extra damage both multiply the base, while spire damage is added unscaled: base
    // 20, scale 1.5, extra 0.25 and spire 3 give 30 + 5 + 3 = 38.
    return ToInt(owner->DamageScale().Value() * base + base * owner->ExtraDamage().Value() +
                 static_cast<float>(owner->SpireDamage()));
}

int Weapon::CriticalDamage() const {
    // A multiplier below 1 counts as 1: damage 38 stays 38 at 0.5 and becomes 57 at 1.5.
    return ToInt(std::max(Level().criticalMultiplier, 1.0f) * static_cast<float>(Damage()));
}

float Weapon::Cooldown() const {
    return Level().cooldown - Level().cooldown * (CharacterOwner ? CharacterOwner->CooldownReduction().Value() : 0);
}

float Weapon::Duration() const {
    return Level().duration + Level().duration * (CharacterOwner ? CharacterOwner->DurationIncrease().Value() : 0);
}

float Weapon::Speed() const {
    return Level().speed + Level().speed * (CharacterOwner ? CharacterOwner->ExtraAttackSpeed().Value() : 0);
}

int Weapon::GetDamageValue(bool& isCritical) const {
    isCritical = CriticalChance() != 0 && Random::Value() < CriticalChance();
    return isCritical ? CriticalDamage() : Damage();
}

DamageType Weapon::GetDamageType() const {
    if (!CharacterOwner || CharacterOwner->Transform().Get<EnemyController>())
        return DamageType::WeaponEnemy;
    return CharacterOwner->Transform().Get<PlayerManager>() ? DamageType::WeaponPlayer : DamageType::WeaponAICO;
}

IPoolController* Weapon::Pool() {
    // A missing pool is not remembered, so the next call looks again; a found one is kept.
    if (!_pool && PoolManager::Instance())
        _pool = PoolManager::Instance()->GetPool(EnumName(Type));
    return _pool;
}

WeaponInstance* Weapon::SpawnWeaponInstance(Vec2 position) {
    PooledObject* entry = Pool() ? Pool()->Acquire() : nullptr;
    if (!entry)
        return nullptr;
    WeaponInstance* instance = entry->gameObj->Get<WeaponInstance>();
    if (!instance) {
        // The entry is already taken from the pool, so it must go back before giving up.
        Pool()->Return(entry);
        return nullptr;
    }
    instance->PooledObject = entry;
    Guarded(typeid(*instance), [&] { instance->Initialize(*this, position); });
    return instance;
}

} // namespace Game
