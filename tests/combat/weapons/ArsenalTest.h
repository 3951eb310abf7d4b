#pragma once

#include "combat/characters/CharacterService.h"
#include "combat/characters/PlayerManager.h"
#include "combat/pickups/PickupTest.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/pools/PoolControllerStack.h"
#include "core/pools/PoolManager.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "enemies/waves/EnemyWave.h"

namespace Game {

// A run in the real game scene with no waves and nobody armed, and with dummies to shoot at.
class ArsenalTest : public PickupTest {
protected:
    static constexpr int DummyHealth = 100000;

    void SetUp() override {
        StartOnBareGround();
        for (ICharacter* character : Services::Get<CharacterService>().Characters)
            for (const auto& [type, weapon] : character->WeaponsHandler()->Weapons) {
                weapon->StopAttack();
                weapon->SetWeaponStatusOnCacheLoad(0, WeaponStatus::Inactive, /*equipped=*/false);
            }
    }
    // A dummy under fire soon has every damage number up, and the pool of them says so each time it is empty.
    void TearDown() override {
        EXPECT_EQ(session.ErrorCountBesides("Pool is empty. PoolName: DamageText"), expectedErrors);
    }

    static WeaponsHandler& Handler() { return *Player().WeaponsHandler(); }
    static Weapon& Held(WeaponType type) { return *Handler().Weapons.at(type); }

    // The run's own row, for a test to put its numbers in before the level is taken.
    static WeaponLevelData& Row(WeaponType type, int level = 1) {
        return const_cast<WeaponLevelData&>(Held(type).Data->levels.at(level - 1));
    }

    static Weapon& Take(WeaponType type, int levels = 1) {
        for (int i = 0; i < levels; ++i)
            Handler().UpgradeWeapon(type, Player().Id());
        return Held(type);
    }

    // A harmless enemy that stands at that offset from the player.
    EnemyBase& Dummy(Vec2 offset) const {
        Services::Get<EnemySpawnerService>().SpawnSingleEnemy(_dummyRow, EnemyType::Monster_SkeletonCowboy,
                                                              Player().Transform().Position() + ToVec3(offset));
        return *EnemyManager::Instance()->GetActiveEnemies().back();
    }

    // The objects that the pool of that name has handed out.
    static const std::vector<PooledObject*>& Out(std::string_view pool) {
        return PoolManager::Instance()->GetPool(pool)->As<PoolControllerStack>()->ActiveObjects();
    }

    int expectedErrors = 0;

private:
    const EnemyWave _dummyRow{.EnemySize = 1,
                              .EnemyHealth = DummyHealth,
                              .AttackStrategy = "TargetClosestCharacterStrategy",
                              .DisappearanceMode = "NeverDie"};
};

} // namespace Game
