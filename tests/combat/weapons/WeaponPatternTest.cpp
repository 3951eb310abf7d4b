#include "app/templates/WeaponTemplates.h"
#include "combat/weapons/ArsenalTest.h"
#include "combat/weapons/TargetingStrategies.h"
#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/objects/Bullet.h"
#include "core/time/TimeService.h"
#include "platform/audio/AudioService.h"
#include "platform/render/Camera.h"

namespace Game {
namespace {

using enum WeaponType;

// Where dummies stand around the player, and which of them the first level reaches within the time.
struct Pattern {
    WeaponType type;
    float seconds;
    std::vector<Vec2> hit, spared;
};

const Pattern Patterns[] = {
    {PeaceMakers, 0.8f, {{4, 0}, {0, -5}}, {{7, 0}, {-7, 0}}},
    {GatlingGun, 0.7f, {{4, 0}, {7, 0}}, {{-5, 0}}},
    {FlameTorch, 1.3f, {{3, 0}, {5.5f, 0}}, {{8, 0}, {0, 4}}},
    {CometWhiskey, 1.2f, {{4, 0}, {-4, 0}, {0, 6}, {0, -9}}, {}},
    {AngelsArrow, 2.2f, {{4, 0}, {8, 0}, {-6, 0}}, {}},
    {TetheredTomahawk, 2, {{4, 0}, {7, 0}, {-5, 0}}, {{0, 6}}},
    {MaelstromCleaver, 3.5f, {{4, 0}, {0, -7}, {-9, 0}}, {{0, 14}}},
    {SacredBoomStick, 1.5f, {{6, 0}, {6, 1.6f}}, {{0, 8}, {6, -4}}},
    {HellfireRing, 1.5f, {{4.5f, 0}, {-4.5f, 0}, {0, 4.5f}}, {{0, -9}}},
    {DivinesWrath, 0.2f, {{0, 11}}, {{0, 19}}},
    {Knockback, 1, {{3, 0}, {0, -4}}, {{7, 0}}},
    {BlessedSpurs, 1.5f, {{2.8f, 0}, {0, -2.8f}}, {{-6, 0}}},
    {TemporalGrips, 1, {{3.4f, 0}, {0, -3.4f}}, {{-6, 0}}},
    {BullWhip, 1, {{2, 0}, {5, 0.5f}}, {{-4, 0}, {0, 4}}},
    {HolyWard, 1, {{2, 0}, {0, -2}}, {{-4, 0}}},
    {OutlawsAura, 1, {{2, 0}, {-4, 0}}, {{0, 7}}},
};

class WeaponPatternTest : public ArsenalTest, public testing::WithParamInterface<Pattern> {};

void PrintTo(const Pattern& pattern, std::ostream* out) {
    *out << EnumName(pattern.type);
}

TEST_P(WeaponPatternTest, HitsByItsOwnPatternAndIsHeard) {
    const Pattern& pattern = GetParam();
    std::vector<EnemyBase*> hit, spared;
    for (const Vec2 spot : pattern.hit)
        hit.push_back(&Dummy(spot));
    for (const Vec2 spot : pattern.spared)
        spared.push_back(&Dummy(spot));
    Take(pattern.type);
    Wait(pattern.seconds);

    for (size_t i = 0; i < hit.size(); ++i)
        EXPECT_LE(hit[i]->Health(), DummyHealth - Held(pattern.type).Damage()) << "hit " << i;
    for (size_t i = 0; i < spared.size(); ++i)
        EXPECT_EQ(spared[i]->Health(), DummyHealth) << "spared " << i;
    EXPECT_GT(Engine::Get<AudioService>().PlayCount("sfx/" + EnumName(pattern.type)), 0);

    // Nothing is left behind by the last level either, however long its objects last.
    Take(PocketWatch, 5);
    Take(pattern.type, 4);
    Wait(2);
    Held(pattern.type).StopAttack();
    Wait(8);
    const bool keepsObjects = Held(pattern.type).Level().projectileInterval == 0;
    EXPECT_EQ(Out(EnumName(pattern.type)).empty(), !keepsObjects);
    EXPECT_TRUE(Out("BoomstickFlame").empty() && Out("HellfireRingFlame").empty());
}

INSTANTIATE_TEST_SUITE_P(Arsenal, WeaponPatternTest, testing::ValuesIn(Patterns), testing::PrintToStringParamName());

TEST_F(ArsenalTest, StrategiesGiveTheirPoints) {
    const Vec2 center = Player().Transform().Position2D();
    const auto aim = [](std::string_view strategy, int amount) {
        return WeaponExtension::GetWeaponTargetingStrategy(strategy)->LookForTargets(Player(), 20, amount);
    };
    EXPECT_TRUE(aim("TargetClosestEnemies", 2).empty());
    Dummy({0, 8});
    Dummy({3, 0});
    Dummy({-5, 0});

    const auto closest = aim("TargetClosestEnemies", 1);
    ASSERT_EQ(closest.size(), 3u);
    EXPECT_TRUE(closest[0].x > center.x && closest[1].x < center.x);
    EXPECT_EQ(aim("TargetRandomEnemies", 2).size(), 2u);
    EXPECT_EQ(aim("TargetRandomEnemies", 5).size(), 3u);
    const auto filled = aim("TargetRandomEnemiesOrRandomDirections", 4);
    ASSERT_EQ(filled.size(), 4u);
    EXPECT_LT(Distance(filled[2], center), 9);
    EXPECT_NEAR(Distance(filled[3], center), 20, 0.01);
    const auto fan = aim("TargetDistributedDirections", 4);
    EXPECT_NEAR(glm::dot(fan.at(0) - center, fan.at(1) - center), 0, 0.01);
    EXPECT_NEAR(Distance(fan.at(0), fan.at(2)), 40, 0.01);
    for (const Vec2 point : aim("TargetRandomLocationOnScreen", 50))
        EXPECT_TRUE(Camera::Main()->VisibleBounds().Grown(0.01f).Contains(point));
    EXPECT_LT(aim("TargetRandomPositions", INT32_MAX).size(), 1000u);
    EXPECT_EQ(aim("targetClosestEnemies", 3), std::vector{center});

    Play("stick 0 1\nwait 0.3\nstick off");
    EXPECT_GT(aim("TargetFacingDirection", 3).at(0).y, Player().Transform().Position().y + 0.5f);
}

TEST_F(ArsenalTest, ABottleThatEndsEarlyTakesItsFireAlong) {
    const EnemyBase& dummy = Dummy({6, 0});
    Weapon& weapon = Take(SacredBoomStick);
    ASSERT_TRUE(RunUntil([] { return Out("BoomstickFlame").size() == 3; }));
    Wait(1);
    const PooledObject* first = Out("SacredBoomStick").at(0);
    first->gameObj->Get<Bullet>()->DestroyBulletInstance();
    EXPECT_TRUE(Out("BoomstickFlame").empty());

    // The same object burns its full time, past the moment at which its last fire would have gone out.
    weapon.Attack();
    Wait(2);
    EXPECT_EQ(Out("SacredBoomStick").at(0), first);
    EXPECT_EQ(Out("BoomstickFlame").size(), 3u);
    EXPECT_LT(dummy.Health(), DummyHealth);
}

TEST_F(ArsenalTest, APauseHoldsShotsAndTheirLifespan) {
    Take(AngelsArrow);
    Wait(0.2f);
    TimeService& time = Services::Get<TimeService>();
    time.RequestPause(&Player());
    Wait(0.1f);
    const SceneObject& arrow = *Out("AngelsArrow").at(0)->gameObj;
    const Vec2 held = arrow.Position2D();
    Wait(6);
    EXPECT_EQ(Out("AngelsArrow").size(), 1u);
    EXPECT_EQ(arrow.Position2D(), held);
}

TEST_F(ArsenalTest, SpursRestBetweenSpellsAndAnUpgradeBringsThemBack) {
    const Weapon& spurs = Take(BlessedSpurs);
    const auto size = [] { return Out("BlessedSpurs").at(0)->gameObj->LocalScale().x; };
    ASSERT_TRUE(RunUntil([&] { return size() == 0; }));
    Wait(0.1f);
    const EnemyBase& dummy = Dummy({spurs.Area(), 0});
    Wait(0.8f);
    EXPECT_EQ(dummy.Health(), DummyHealth);

    Take(BlessedSpurs);
    Wait(1);
    EXPECT_EQ(Out("BlessedSpurs").size(), 3u);
    EXPECT_FLOAT_EQ(size(), spurs.Level().scale);
    EXPECT_LT(dummy.Health(), DummyHealth);
}

TEST_F(ArsenalTest, AbsurdRowsAreSurvived) {
    const WeaponData absurd{.levels = {{.amount = 1e9f}}};
    for (const WeaponType type : {BullWhip, BlessedSpurs, Knockback, MaelstromCleaver}) {
        Weapon& weapon = Take(type);
        weapon.Data = &absurd;
        weapon.SetWeaponStatusOnCacheLoad(/*level=*/9, WeaponStatus::Normal, /*equipped=*/true);
        EXPECT_EQ(weapon.CurrentLevel, 1);
    }
    Wait(0.5f);
    EXPECT_EQ(Out("BullWhip").size(), 4u);
}

TEST_F(ArsenalTest, ABossHurtsThePlayerAndNotItsOwnSide) {
    const EnemyBase& minion = Dummy({3, 0});
    SceneObject& boss = CreateObject("Boss");
    boss.SetPosition(Player().Transform().Position() + Vec3(6, 0, 0));
    const WeaponsHandler& weapons = AddBossWeapons(boss);

    for (const WeaponType type : {FlameTorch, SacredBoomStick}) {
        const int before = Player().CurrentHealth().Value();
        weapons.GetWeapon(type)->Upgrade();
        Wait(0.9f);
        weapons.GetWeapon(type)->StopAttack();
        EXPECT_LT(Player().CurrentHealth().Value(), before) << EnumName(type);
    }
    EXPECT_EQ(Out("SacredBoomStick").size(), 4u);
    EXPECT_EQ(minion.Health(), DummyHealth);

    // The same bottles are friendly again in the player's hands.
    Wait(3);
    Take(SacredBoomStick);
    Wait(1);
    EXPECT_LT(minion.Health(), DummyHealth);
}

} // namespace

} // namespace Game
