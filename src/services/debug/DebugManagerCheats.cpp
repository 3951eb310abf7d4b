/*
 * Carries out the panel's cheats on the running game, through the same services and managers that
 * play uses. The arsenal cheats come down to repeated UpgradeWeapon calls, and the health cheats
 * write the player service's values directly. Enemies are spawned from wave rows passed by
 * reference, so those rows have to live on after the call.
 */
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerMoveController.h"
#include "combat/characters/PlayerService.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/OrrowinLogger.h"
#include "data/GameDataInstance.h"
#include "data/GameDataManager.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/bosses/EnemyBossController.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "flow/GameManager.h"
#include "platform/base/Text.h"
#include "platform/hosted/Device.h"
#include "services/debug/DebugManager.h"

namespace Game {
namespace {

constexpr int UpgradesAtOnce = 4;

// For a level that has no boss of its own.
const EnemyWave StandInBossRow{.EnemySize = 4,
                               .EnemyHealth = 5000,
                               .EnemySpeed = 5,
                               .EnemyDamage = 10,
                               .AttackStrategy = "TargetClosestCharacterStrategy"};

// Most of the arsenal, ending with the kinds given.
void UpgradeArsenal(std::initializer_list<WeaponType> lastKinds) {
    using enum WeaponType;
    // Each kind gets its own round of upgrades, and a kind that FindWeapon does not return is
    // skipped.
    for (const WeaponType kind : {CheetahJerky, Knockback, DemonHeart, PocketWatch, Moonshine, SpiritsBoots,
                                  PeaceMakers, TetheredTomahawk, FlameTorch, HolyWard})
        DebugManager::UpgradeWeapon(kind);
    for (const WeaponType kind : lastKinds)
        DebugManager::UpgradeWeapon(kind);
}

// Current and maximum health get the same number, so the player ends up with full health.
void SetPlayerHealth(int health) {
    auto& player = Services::Get<PlayerService>();
    player.CurrentHealth.Set(health);
    player.MaxHealth.Set(health);
}

} // namespace

void DebugManager::UpgradeWeapon(WeaponType weaponType) {
    const PlayerManager& player = *PlayerManager::Instance();
    WeaponsHandler& weapons = *player.WeaponsHandler();
    const Weapon* weapon = weapons.FindWeapon(weaponType);
    // The level is read anew before each step, as the upgrade changes it. A weapon at level 6 of 8
    // gets two steps and stops; one that was not found gets none.
    for (int i = 0; weapon && i < UpgradesAtOnce && weapon->CurrentLevel < weapon->MaxLevel(); ++i) {
        weapons.UpgradeWeapon(weaponType, player.Id());
        OrrowinLogger::Log(fmt::format("Weapon {} upgraded to level {}", weapon->Id, weapon->CurrentLevel));
    }
}

void DebugManager::MaxOut() {
    // SacredBoomStick is named twice to get two rounds: from level 1 with a maximum of 6, the
    // first takes it to 5 and the second to 6.
    UpgradeArsenal({WeaponType::SacredBoomStick, WeaponType::AngelsArrow, WeaponType::SacredBoomStick});
}

void DebugManager::MaxOutINF() {
    UpgradeArsenal({WeaponType::DivinesWrath, WeaponType::AngelsArrow});
    SetPlayerHealth(10'000);
}

void DebugManager::LifeINF() {
    SetPlayerHealth(100'000);
}

void DebugManager::KillPlayer() {
    Services::Get<PlayerService>().CurrentHealth.Set(1);
}

void DebugManager::LevelUp() {
    const auto& player = Services::Get<PlayerService>();
    // Adds just what is missing: with 30 of 100 points, 70 are given.
    PlayerManager::Instance()->AddXp(player.MaxXp.Value() - player.CurrentXp.Value());
}

void DebugManager::ToggleTestMode() {
    _testMode = !_testMode;
    Device::Get().keepsScreenAwake = _testMode;

    // None and AutoMoveUpgrade swap places. A game already in AutoMove keeps that mode.
    TestModeEnum& mode = GameManager::Instance()->TestMode;
    if (mode != TestModeEnum::AutoMove)
        mode = mode == TestModeEnum::None ? TestModeEnum::AutoMoveUpgrade : TestModeEnum::None;
    PlayerManager::Instance()->PlayerMoveController->StartAutoMoveUpgrade(_testMode);

    LifeINF();
    UpgradeWeapon(WeaponType::PeaceMakers);
    UpgradeWeapon(WeaponType::PortableVortex);
}

void DebugManager::DoBossEncounter() {
    auto& spawner = Services::Get<EnemySpawnerService>();
    // The first fitting row wins. It is bound by reference into the level data, because a copy
    // would be gone when this method returns.
    for (const EnemyWave& row : GameDataManager::Instance()->GameDataInstance().LevelData.Data) {
        // An event may have the word in its name too.
        if (const auto kind = ParseEnum<EnemyType>(row.Name); kind && Contains(row.Name, "Boss"))
            return spawner.SpawnEnemy(row, *kind);
    }
    spawner.SpawnEnemy(StandInBossRow, EnemyType::Boss_Bull);
}

void DebugManager::DoKillBoss() {
    // Without a boss in the scene nothing happens.
    if (auto* boss = FindFirst<EnemyBossController>())
        boss->KillEnemy(DamageType::WeaponPlayer, {});
}

void DebugManager::SpawnEnemy(const EnemyWave& wave) {
    Services::Get<EnemySpawnerService>().SpawnEnemy(wave, EnemyExtensions::GetRandomEnemyType());
    // The panel may be open during the spawn, and its count is otherwise read only when it is
    // shown.
    RefreshEnemyCount();
}

} // namespace Game
