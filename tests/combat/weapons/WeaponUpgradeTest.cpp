/*
 * Runs weapon upgrades in a live game and checks the stats, healing, coins, slots and evolutions
 * that result. Tests write level data through Row, apply it through Take, let time pass with Wait,
 * and then read the weapon, the player or the objects that Out returns. Take builds on what the
 * run already holds, so the order of steps matters: a row is rewritten before the level that reads
 * it is taken.
 */
#include "combat/weapons/ArsenalTest.h"
#include "combat/weapons/ScriptableWeaponConfig.h"
#include "combat/weapons/WeaponExtension.h"
#include "platform/physics/Collider.h"

namespace Game {
namespace {

using enum WeaponType;

TEST_F(ArsenalTest, EachItemSetsItsStatToTheTotalOfItsLevel) {
    Row(SacredBoomStick) = {.baseDamage = 20, .speed = 2, .duration = 4, .cooldown = 8};
    Weapon& bottle = Take(SacredBoomStick);
    const float health = static_cast<float>(Player().MaxHealth().Value());
    struct Case {
        WeaponType type;
        WeaponLevelData level2;
        std::function<float()> stat;
        float expected;
    };
    const Case cases[] = {
        {Moonshine, {.baseDamage = 0.25f}, [&] { return bottle.Damage(); }, 25},
        {CheetahJerky, {.cooldownFactor = 0.25f}, [&] { return bottle.Cooldown(); }, 6},
        {PocketWatch, {.durationFactor = 0.25f}, [&] { return bottle.Duration(); }, 5},
        {SpringFingers, {.speed = 0.25f}, [&] { return bottle.Speed(); }, 2.5f},
        {SpiritsBoots, {.speed = 0.25f}, [] { return Player().ExtraMoveSpeed().Value(); }, 0.25f},
        {PortableVortex, {.area = 7}, [] { return Player()._magnetCollider->Radius(); }, 7},
        {DemonHeart, {.scale = 2}, [] { return Player().MaxHealth().Value(); }, health * 2},
    };
    for (const Case& item : cases) {
        Row(item.type, 2) = item.level2;
        Take(item.type, 2);
        EXPECT_NEAR(item.stat(), item.expected, 0.001) << EnumName(item.type);
    }
}

TEST_F(ArsenalTest, CiderBurgersAndTheAuraHealAndCoinsPay) {
    const auto health = [] { return Player().CurrentHealth().Value(); };
    Player().TakeDamage(health() - 10);
    const WeaponLevelData& cider = Take(SweetCider).Level();
    // Stops 0.1 s short of the healing period and then passes it by 0.1 s, so exactly one portion
    // is due.
    Wait(cider.frequency - 0.1f);
    EXPECT_EQ(health(), 10);
    Wait(0.2f);
    EXPECT_EQ(health(), 10 + cider.healingAmount);

    // A burger works at the moment it is taken, so two of them heal twice without a Wait, and the
    // level stays 0.
    const Weapon& burger = Take(FloorBurger, 2);
    EXPECT_EQ(health(), 10 + cider.healingAmount + 2 * burger.Level().amount);
    EXPECT_EQ(burger.CurrentLevel, 0);

    Take(ExtraCoins, 2);
    EXPECT_EQ(Coins(), 2 * Row(ExtraCoins).amount);

    const int before = health();
    for (const float x : {-3, -1, 1, 3})
        Dummy({x, 2});
    Take(OutlawsAura);
    Wait(3);
    EXPECT_GT(health(), before);
}

TEST_F(ArsenalTest, EitherCharacterCanWinEveryKindAndEveryCardSaysSomethingNew) {
    const auto& characters = Services::Get<CharacterService>().Characters;
    EXPECT_EQ(characters.Count(), 2);
    for (ICharacter* character : characters) {
        ASSERT_EQ(character->WeaponsHandler()->Weapons.size(), EnumValues<WeaponType>().size() - 1);
        for (const auto& [type, weapon] : character->WeaponsHandler()->Weapons) {
            SCOPED_TRACE(weapon->Id);
            EXPECT_EQ(weapon->GetDamageType(),
                      character == &Player() ? DamageType::WeaponPlayer : DamageType::WeaponAICO);
            EXPECT_EQ(WeaponManager::Instance()->Config().GetSprite(type).Name(), "icons/" + EnumName(type));
            EXPECT_EQ(WeaponExtension::IsEvo(type), WeaponManager::Instance()->FindRequirement(type) != nullptr);
            if (type == FloorBurger || type == ExtraCoins)
                continue;
            EXPECT_EQ(weapon->MaxLevel(), 5);
            std::string lastText;
            for (const WeaponLevelData& level : weapon->Data->levels) {
                EXPECT_GT(level.rarity, 0);
                // std::exchange hands back the previous text while storing this one, so
                // neighbouring levels are compared; equal texts two levels apart would pass.
                EXPECT_NE(std::exchange(lastText, level.description), level.description);
            }
        }
    }
}

TEST_F(ArsenalTest, TheCommonLifespanOutlastsEveryBottleAndRing) {
    // Taken first, and to its highest level, because it lengthens Duration() and so makes the sums
    // below as long as they get.
    Take(PocketWatch, 5);
    const float lifespan = WeaponManager::Instance()->BulletLifespan;
    for (int level = 1; level <= 5; ++level) {
        for (const WeaponType type : {SacredBoomStick, HellfireRing}) {
            const Weapon& bottle = Take(type);
            EXPECT_LE(1 / bottle.Speed() + bottle.Duration(), lifespan) << EnumName(type) << level;
        }
        const Weapon& ring = Take(Knockback);
        EXPECT_LE(ring.Area() / ring.Speed(), lifespan) << level;
    }
}

TEST_F(ArsenalTest, SlotsLevelsAndOwnersLimitUpgrades) {
    // Six weapons leave no room for DivinesWrath, yet Knockback still finds an empty slot if the
    // caller allows one. BullWhip is already held and GatlingGun is an evolution, so neither needs
    // a slot.
    for (const WeaponType type : {PeaceMakers, FlameTorch, BullWhip, HolyWard, AngelsArrow, BlessedSpurs})
        Take(type);
    EXPECT_FALSE(Handler().CanUpgradeWeapon(DivinesWrath, /*usingEmptySlots=*/true));
    EXPECT_TRUE(Handler().CanUpgradeWeapon(Knockback, true));
    EXPECT_FALSE(Handler().CanUpgradeWeapon(Knockback, false));
    EXPECT_TRUE(Handler().CanUpgradeWeapon(BullWhip, false));
    EXPECT_TRUE(Handler().CanUpgradeWeapon(GatlingGun, false));

    // An upgrade addressed to another owner's id is ignored: the level stays 1.
    Handler().UpgradeWeapon(BullWhip, Player().Id() + 1);
    EXPECT_EQ(Held(BullWhip).CurrentLevel, 1);
    EXPECT_EQ(Take(BullWhip, 9).CurrentLevel, 5);
    EXPECT_FALSE(Handler().CanUpgradeWeapon(BullWhip, true));
}

TEST_F(ArsenalTest, ARequirementWithAnUnknownIdIsNeverMet) {
    WeaponManager& manager = *WeaponManager::Instance();
    // One requirement is left of the three entries. BlessedSpurs reaches its top level and that
    // requirement is still not met, so the second gatlingGun entry neither replaces the first nor
    // widens it.
    manager.SetEvolutionRequirements({{{"gatlingGun", {"peaceMaker"}}, {"gatlingGun", {"blessedSpurs"}}, {"nothing"}}});
    expectedErrors = 1;
    Take(BlessedSpurs, 5);
    ASSERT_EQ(manager.evolutionRequirements.size(), 1u);
    EXPECT_FALSE(Player().HasWeaponsMax(manager.evolutionRequirements[0].requiresMax));
}

TEST_F(ArsenalTest, WeaponsRestoredAsRetiredStaySilent) {
    const EnemyBase& dummy = Dummy({2.5f, 0});
    Take(PeaceMakers); // as the start weapon is
    for (const WeaponType type : {PeaceMakers, BlessedSpurs, HolyWard})
        Held(type).SetWeaponStatusOnCacheLoad(5, WeaponStatus::Evolution, /*equipped=*/true);
    Player().OnRevive().Invoke();
    Wait(3);
    EXPECT_EQ(dummy.Health(), DummyHealth);
    EXPECT_EQ(Held(HolyWard).CurrentLevel, 5);

    // The counterpart: the same weapon restored as Normal does fire. Its duration of 3 outlasts
    // the Wait of 2, so the three pieces are still out when they are counted.
    Row(BlessedSpurs, 2) = {.baseDamage = 1, .area = 2.5f, .speed = 2, .amount = 3, .duration = 3};
    Held(BlessedSpurs).SetWeaponStatusOnCacheLoad(2, WeaponStatus::Normal, /*equipped=*/true);
    Wait(2);
    EXPECT_EQ(Out("BlessedSpurs").size(), 3u);
    EXPECT_LT(dummy.Health(), DummyHealth);
}

class EvolutionTest : public ArsenalTest, public testing::WithParamInterface<std::string> {
protected:
    // What the player deals to a fresh crowd.
    int DamageToACrowd() {
        EnemyManager& enemies = *EnemyManager::Instance();
        // Clears the field so that both measurements face the same 36 fresh dummies, 3 rings of
        // 360 / 30 = 12. The damage counter runs on, hence the difference at the end.
        enemies.DeSpawnAllEnemies();
        const int before = enemies.TotalDamageInflictedToEnemies;
        for (const float radius : {3, 5, 7})
            for (float angle = 0; angle < 360; angle += 30)
                Dummy(DirectionOf(angle) * radius);
        Wait(8);
        return enemies.TotalDamageInflictedToEnemies - before;
    }
};

TEST_P(EvolutionTest, RetiresItsBaseAndIsClearlyStronger) {
    const ItemWeapon& requirement = *WeaponManager::Instance()->FindRequirement(*ParseEnum<WeaponType>(GetParam()));
    const WeaponType base = requirement.requiresMax.at(0), partner = requirement.requiresAny.at(0);
    Take(partner);
    Take(base, 5);
    ASSERT_TRUE(Player().HasWeaponsMax(requirement.requiresMax) && Player().HasWeaponsAny(requirement.requiresAny));
    const int before = DamageToACrowd();

    Take(requirement.type);
    // Reviving must not wake the retired base, and the 5 s let its leftover objects go inactive
    // before they are checked.
    Player().OnRevive().Invoke();
    Wait(5);
    EXPECT_THAT(Handler().GetEquippedWeapons(), testing::UnorderedElementsAre(partner, requirement.type));
    for (const PooledObject* left : Out(EnumName(base)))
        EXPECT_FALSE(left->gameObj->IsActive());
    const int after = DamageToACrowd();
    // Integer arithmetic: if the base dealt 100, the evolved weapon must deal more than 100 * 3 /
    // 2 = 150.
    EXPECT_GT(after, before * 3 / 2);
}

INSTANTIATE_TEST_SUITE_P(Arsenal, EvolutionTest,
                         testing::Values("GatlingGun", "CometWhiskey", "MaelstromCleaver", "HellfireRing",
                                         "TemporalGrips", "OutlawsAura"),
                         [](const auto& info) { return info.param; });

} // namespace

} // namespace Game
