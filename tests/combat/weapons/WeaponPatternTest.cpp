/*
 * Arms the player on an empty map with dummies around and checks whom each weapon hurts, what is
 * heard and which pooled objects remain out. A table of patterns feeds one parameterised test, and
 * single tests cover targeting, reuse of objects, pauses, odd data and a boss's weapons. The usual
 * order is to place the dummies, write the numbers into the run's own row and only then call Take,
 * because taking the level sets the weapon going. Damage shows as health missing from DummyHealth,
 * and Out lists what a pool has handed out.
 */
#include <set>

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

// Where dummies stand around the player, and which of them a weapon with those numbers reaches within the time.
struct Pattern {
    WeaponType type;
    // The test itself sets baseDamage, cooldown and hitboxDelay, so values for them here would be
    // overwritten.
    WeaponLevelData row;
    // Counted from the moment at which the weapon is taken.
    float seconds;
    std::vector<Vec2> hit, spared;
};

// Row, time and spots belong together, so a change to one may move a dummy from one list to the
// other. For what surrounds or circles its owner the area is the measure: the spurs with 2.8 hit
// dummies at 2.8 and spare one at 6, and the ward with 2.5 hits at 2 and spares at 4.
const Pattern Patterns[] = {
    {PeaceMakers,
     {.speed = 8, .amount = 2, .pierce = 1, .projectileInterval = 0.12f},
     0.8f,
     {{4, 0}, {0, -5}},
     {{7, 0}, {-7, 0}}},
    {GatlingGun,
     {.speed = 11, .amount = 9, .pierce = 3, .projectileInterval = 0.05f},
     0.7f,
     {{4, 0}, {7, 0}},
     {{-5, 0}}},
    {FlameTorch, {.speed = 4.5f, .amount = 1, .pierce = 2}, 1.3f, {{3, 0}, {5.5f, 0}}, {{8, 0}, {0, 4}}},
    {CometWhiskey,
     {.speed = 6, .amount = 5, .pierce = 12, .projectileInterval = 0.1f},
     1.2f,
     {{4, 0}, {-4, 0}, {0, 6}, {0, -9}},
     {}},
    {AngelsArrow, {.speed = 6, .amount = 1, .duration = 3.5f}, 2.2f, {{4, 0}, {8, 0}, {-6, 0}}, {}},
    {TetheredTomahawk, {.speed = 1.3f, .amount = 1, .duration = 0.6f}, 2, {{4, 0}, {7, 0}, {-5, 0}}, {{0, 6}}},
    {MaelstromCleaver, {.area = 11, .speed = 3, .amount = 4}, 3.5f, {{4, 0}, {0, -7}, {-9, 0}}, {{0, 14}}},
    {SacredBoomStick,
     {.area = 1.7f, .speed = 2, .amount = 1, .duration = 2, .extra = 20},
     1.5f,
     {{6, 0}, {6, 1.6f}},
     {{0, 8}, {6, -4}}},
    {HellfireRing,
     {.scale = 1.25f, .speed = 2.5f, .amount = 6, .duration = 2, .extra = 4.5f},
     1.5f,
     {{4.5f, 0}, {-4.5f, 0}, {0, 4.5f}},
     {{0, -9}}},
    {DivinesWrath, {.amount = 1, .pierce = 3}, 0.2f, {{0, 11}}, {{0, 19}}},
    {Knockback, {.area = 4.5f, .speed = 12, .amount = 1}, 1, {{3, 0}, {0, -4}}, {{7, 0}}},
    {BlessedSpurs,
     {.area = 2.8f, .speed = 1.3f, .amount = 2, .duration = 3.5f},
     1.5f,
     {{2.8f, 0}, {0, -2.8f}},
     {{-6, 0}}},
    {TemporalGrips, {.area = 3.4f, .speed = 1.7f, .amount = 5}, 1, {{3.4f, 0}, {0, -3.4f}}, {{-6, 0}}},
    {BullWhip, {.amount = 1, .duration = 0.3f}, 1, {{2, 0}, {5, 0.5f}}, {{-4, 0}, {0, 4}}},
    {HolyWard, {.area = 2.5f}, 1, {{2, 0}, {0, -2}}, {{-4, 0}}},
    {OutlawsAura, {.area = 4}, 1, {{2, 0}, {-4, 0}}, {{0, 7}}},
};

class WeaponPatternTest : public ArsenalTest, public testing::WithParamInterface<Pattern> {};

// GoogleTest finds this by the namespace of Pattern and uses it to print a parameter, here as the
// kind's name alone.
void PrintTo(const Pattern& pattern, std::ostream* out) {
    *out << EnumName(pattern.type);
}

// What shoots or cracks is heard at each shot; what only circles or surrounds its owner is silent, however often it
// hits.
TEST_P(WeaponPatternTest, HitsByItsOwnPatternAndIsHeardOnlyWhenItShoots) {
    const Pattern& pattern = GetParam();
    std::vector<EnemyBase*> hit, spared;
    for (const Vec2 spot : pattern.hit)
        hit.push_back(&Dummy(spot));
    for (const Vec2 spot : pattern.spared)
        spared.push_back(&Dummy(spot));
    // Overwrites the run's row with the pattern's and keeps a reference to it, so the three lines
    // below change what the weapon will read.
    WeaponLevelData& row = Row(pattern.type) = pattern.row;
    row.baseDamage = 10;
    // Longer than the longest time in the table, 3.5 seconds, so that no second attack blurs the
    // result.
    row.cooldown = 4;
    row.hitboxDelay = 0.5f;
    Take(pattern.type);
    Wait(pattern.seconds);

    // At least one full hit is asked for, since some weapons hit more than once in the time, while
    // a spared dummy must not have lost a single point.
    for (size_t i = 0; i < hit.size(); ++i)
        EXPECT_LE(hit[i]->Health(), DummyHealth - Held(pattern.type).Damage()) << "hit " << i;
    for (size_t i = 0; i < spared.size(); ++i)
        EXPECT_EQ(spared[i]->Health(), DummyHealth) << "spared " << i;
    const bool isSilent = std::set{BlessedSpurs, TemporalGrips, HolyWard, OutlawsAura}.contains(pattern.type);
    EXPECT_EQ(Engine::Get<AudioService>().PlayCount("sfx/" + EnumName(pattern.type)) > 0, !isSilent);
    EXPECT_EQ(Engine::Get<AudioService>().PlayCount("sfx/BottleBurst"), 0); // a bottle lands as silently as it burns

    // Nothing is left behind by the last level either, however long its objects last.
    Take(PocketWatch, 5);
    // Only the first row was replaced, so these levels bring the game's own numbers into play.
    Take(pattern.type, 4);
    Wait(2);
    Held(pattern.type).StopAttack();
    // Leaves time for whatever is still under way to end and return to its pool.
    Wait(8);
    // These kinds keep their objects out even after StopAttack, so their pools must not be empty.
    const bool keepsObjects =
        std::set{BlessedSpurs, TemporalGrips, BullWhip, HolyWard, OutlawsAura}.contains(pattern.type);
    EXPECT_EQ(Out(EnumName(pattern.type)).empty(), !keepsObjects);
    EXPECT_TRUE(Out("BoomstickFlame").empty() && Out("HellfireRingFlame").empty());
}

// The printed name becomes part of the test's name, and such names must be unique, so a kind can
// stand only once in the table.
INSTANTIATE_TEST_SUITE_P(Arsenal, WeaponPatternTest, testing::ValuesIn(Patterns), testing::PrintToStringParamName());

// A critical hit sounds as any other hit.
TEST_F(ArsenalTest, HitsAndDeathsAreHeard) {
    const AudioService& audio = Engine::Get<AudioService>();
    Dummy({1, 1});
    // At 0.6 of the dummy's health, the first hit leaves it alive and the next, a second later,
    // kills it. That is why one hit and no death are heard after half a second. A chance of 1
    // makes the hits critical.
    Row(HolyWard) = {.baseDamage = DummyHealth * 0.6f, .area = 3, .hitboxDelay = 1, .chance = 1};
    Take(HolyWard);
    Wait(0.5f);
    EXPECT_EQ(audio.PlayCount("sfx/EnemyHit"), 1);
    EXPECT_EQ(audio.PlayCount("sfx/CriticalHit"), 0);
    EXPECT_EQ(audio.PlayCount("sfx/EnemyDeath"), 0);
    Wait(1);
    EXPECT_EQ(audio.PlayCount("sfx/EnemyDeath"), 1);
}

TEST_F(ArsenalTest, StrategiesGiveTheirPoints) {
    const Vec2 center = Player().Transform().Position2D();
    // Looks a strategy up by its name and asks it for points around the player within 20.
    const auto aim = [](std::string_view strategy, int amount) {
        return WeaponExtension::GetWeaponTargetingStrategy(strategy)->LookForTargets(Player(), 20, amount);
    };
    EXPECT_TRUE(aim("TargetClosestEnemies", 2).empty());
    Dummy({0, 8});
    Dummy({3, 0});
    Dummy({-5, 0});

    // One target is asked for but all three come back, nearest first: the dummy at 3 to the right,
    // then the one at 5 to the left. The random strategy does keep to the amount, and gives no
    // more than there are enemies.
    const auto closest = aim("TargetClosestEnemies", 1);
    ASSERT_EQ(closest.size(), 3u);
    EXPECT_TRUE(closest[0].x > center.x && closest[1].x < center.x);
    EXPECT_EQ(aim("TargetRandomEnemies", 2).size(), 2u);
    EXPECT_EQ(aim("TargetRandomEnemies", 5).size(), 3u);
    // Three enemies cannot fill four places, so the last is a point in some direction at the full
    // 20. The enemies come first, none farther away than 8.
    const auto filled = aim("TargetRandomEnemiesOrRandomDirections", 4);
    ASSERT_EQ(filled.size(), 4u);
    EXPECT_LT(Distance(filled[2], center), 9);
    EXPECT_NEAR(Distance(filled[3], center), 20, 0.01);
    // Four directions lie a quarter turn apart: neighbours have a dot product of 0, and opposite
    // points are twice 20 from each other.
    const auto fan = aim("TargetDistributedDirections", 4);
    EXPECT_NEAR(glm::dot(fan.at(0) - center, fan.at(1) - center), 0, 0.01);
    EXPECT_NEAR(Distance(fan.at(0), fan.at(2)), 40, 0.01);
    for (const Vec2 point : aim("TargetRandomLocationOnScreen", 50))
        EXPECT_TRUE(Camera::Main()->VisibleBounds().Grown(0.01f).Contains(point));
    EXPECT_LT(aim("TargetRandomPositions", INT32_MAX).size(), 1000u);
    // Names are matched by case, and an unknown one yields the player's own place as the single
    // point, whatever the amount.
    EXPECT_EQ(aim("targetClosestEnemies", 3), std::vector{center});

    Play("stick 0 1\nwait 0.3\nstick off");
    // The player has walked since center was taken, so the position is read again.
    EXPECT_GT(aim("TargetFacingDirection", 3).at(0).y, Player().Transform().Position().y + 0.5f);
}

TEST_F(ArsenalTest, ABottleThatEndsEarlyTakesItsFireAlong) {
    const EnemyBase& dummy = Dummy({6, 0});
    // The long cooldown leaves the second throw to the call of Attack below.
    Row(SacredBoomStick) = {.baseDamage = 1, .speed = 2, .amount = 1, .duration = 2, .cooldown = 9, .extra = 20};
    Weapon& weapon = Take(SacredBoomStick);
    ASSERT_TRUE(RunUntil([] { return Out("BoomstickFlame").size() == 3; }));
    Wait(1);
    // Kept to prove later that the pool hands the same object out again; with another object,
    // leftovers of the first life could not show.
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

TEST_F(ArsenalTest, ARingOrAxeThatEndsEarlyLeavesItsNextLifeAlone) {
    Dummy({9, 0});
    for (const WeaponType type : {Knockback, TetheredTomahawk}) {
        SCOPED_TRACE(EnumName(type));
        // With this cooldown the only shots are the one that comes with Take and the one from
        // Attack.
        Row(type) = {.area = 2, .speed = 1, .amount = 1, .duration = 1, .cooldown = 99};
        Weapon& weapon = Take(type);
        Wait(0.5f);
        SceneObject& shot = *Out(EnumName(type)).at(0)->gameObj;
        // Place and size half a second into the first life, to be compared with the same moment of
        // the second. A movement or growth left running from the first would push them apart.
        const Vec2 place = shot.Position2D(), size = shot.LocalScale();
        Wait(1.2f); // the ring is nearly grown, the axe on its way back
        shot.Get<Bullet>()->DestroyBulletInstance();

        weapon.Attack();
        Wait(0.5f);
        // Shows that the second shot is the same object, without which the comparison would be
        // empty.
        ASSERT_TRUE(shot.IsActive());
        EXPECT_LT(Distance(shot.Position2D(), place), 0.2f);
        EXPECT_LT(Distance(shot.LocalScale(), size), 0.05f);
    }
}

TEST_F(ArsenalTest, EveryShotOfAVolleyHitsAtPointBlank) {
    const EnemyBase& dummy = Dummy({2, 0});
    // An amount of 2.5 makes three shots, fired within 0.4 seconds. All fall inside the
    // hitboxDelay of 1, so that delay must not let one bullet's hit shield the dummy from the
    // next.
    Row(PeaceMakers) = {
        .baseDamage = 10, .speed = 8, .amount = 2.5f, .cooldown = 9, .hitboxDelay = 1, .projectileInterval = 0.2f};
    const Weapon& gun = Take(PeaceMakers);
    Wait(1);
    EXPECT_EQ(dummy.Health(), DummyHealth - 3 * gun.Damage());
}

TEST_F(ArsenalTest, AShotWithoutEffectOrTargetSaysSo) {
    Dummy({4, 0});
    Row(AngelsArrow) = {.speed = 6, .amount = 3, .duration = 1, .cooldown = 9, .projectileInterval = 0.1f};
    Take(AngelsArrow);
    Wait(1);
    // The missing effect is reported for each of the three shots, the missing pool just once.
    EXPECT_EQ(console.Count("Weapon with type AngelsArrow has no corresponding VFXType"), 3);
    EXPECT_EQ(console.Count("VFX pool not found for weapon AngelsArrow"), 1);

    // The lightning waits for a target, and says so in every frame.
    EnemyManager::Instance()->DeSpawnAllEnemies();
    Row(DivinesWrath) = {.baseDamage = 10, .amount = 1, .pierce = 1, .cooldown = 9};
    Take(DivinesWrath);
    Wait(0.5f);
    EXPECT_GE(console.Count("Divines Wrath: No targets found"), 25);
    const EnemyBase& dummy = Dummy({0, 5});
    Wait(0.5f);
    // The dummy is struck within half a second of appearing, despite a cooldown of 9: a try
    // without a target does not use the cooldown up.
    EXPECT_EQ(console.Count("Divines Wrath Bullet Shot!"), 1);
    EXPECT_LT(dummy.Health(), DummyHealth);
}

TEST_F(ArsenalTest, AnEmptyPoolSkipsTheShot) {
    const EnemyBase& dummy = Dummy({4, 0});
    Row(PeaceMakers) = {.baseDamage = 10, .speed = 8, .amount = 1, .cooldown = 0.5f};
    auto& pool = *Held(PeaceMakers).Pool()->As<PoolControllerStack>();
    // The using declaration makes the inherited member accessible under Recipe's name. The pointer
    // formed from it still belongs to IPoolController, so it can be applied to the real pool.
    struct Recipe : IPoolController {
        using IPoolController::_poolData;
    };
    (pool.*&Recipe::_poolData).ExtendCount = 0;
    // With ExtendCount at 0 the pool cannot grow, so Acquire comes back empty once all is handed
    // out and the loop ends.
    while (pool.Acquire()) {
    }
    // TearDown compares the errors with this number exactly.
    expectedErrors = 2; // that last take, and the first shot
    Take(PeaceMakers);
    Wait(0.4f);
    EXPECT_EQ(dummy.Health(), DummyHealth);

    // One returned object is enough for the next shot, due half a second after the one that was
    // skipped.
    pool.Return(pool.ActiveObjects().front());
    Wait(0.5f);
    EXPECT_LT(dummy.Health(), DummyHealth);
}

TEST_F(ArsenalTest, APauseHoldsShotsAndTheirLifespan) {
    Row(AngelsArrow) = {.speed = 6, .amount = 1, .duration = 3, .cooldown = 3};
    Take(AngelsArrow);
    Wait(0.2f);
    TimeService& time = Services::Get<TimeService>();
    time.RequestPause(&Player());
    Wait(0.1f);
    const SceneObject& arrow = *Out("AngelsArrow").at(0)->gameObj;
    const Vec2 held = arrow.Position2D();
    // Twice the lifespan and twice the cooldown. One arrow still out means that neither clock ran:
    // the first has not expired and no second was shot.
    Wait(6);
    EXPECT_EQ(Out("AngelsArrow").size(), 1u);
    EXPECT_EQ(arrow.Position2D(), held);
}

TEST_F(ArsenalTest, SpursRestBetweenSpellsAndAnUpgradeBringsThemBack) {
    // The second row is a copy of the first with a third spur, so the count alone tells whether
    // the upgrade took hold.
    Row(BlessedSpurs) = {.baseDamage = 1, .area = 3, .speed = 2, .amount = 2, .duration = 2, .cooldown = 2};
    (Row(BlessedSpurs, 2) = Row(BlessedSpurs)).amount = 3;
    const Weapon& spurs = Take(BlessedSpurs);
    const auto size = [] { return Out("BlessedSpurs").at(0)->gameObj->LocalScale().x; };
    // The spurs shrink to nothing at the end of a spell, so a size of 0 marks the start of their
    // rest.
    ASSERT_TRUE(RunUntil([&] { return size() == 0; }));
    Wait(0.1f);
    // Stands right on the circle of the spurs, where it would be hit if they were not resting.
    const EnemyBase& dummy = Dummy({spurs.Area(), 0});
    Wait(0.8f);
    EXPECT_EQ(dummy.Health(), DummyHealth);

    Take(BlessedSpurs);
    // Since the rest began, 0.1, 0.8 and 1 second make 1.9, less than the cooldown of 2. It is the
    // upgrade and not the end of the rest that brings the spurs back.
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
        // Level 9 does not exist in a table of one row, and is brought down to 1.
        weapon.SetWeaponStatusOnCacheLoad(/*level=*/9, WeaponStatus::Normal, /*equipped=*/true);
        EXPECT_EQ(weapon.CurrentLevel, 1);
    }
    Wait(0.5f);
    // The amount of a thousand million is capped at four whips.
    EXPECT_EQ(Out("BullWhip").size(), 4u);
}

TEST_F(ArsenalTest, ABossHurtsThePlayerAndNotItsOwnSide) {
    const EnemyBase& minion = Dummy({3, 0});
    SceneObject& boss = CreateObject("Boss");
    // The minion at 3 stands between the boss at 6 and the player, in the way of what the boss
    // sends across.
    boss.SetPosition(Player().Transform().Position() + Vec3(6, 0, 0));
    const WeaponsHandler& weapons = AddBossWeapons(boss);

    for (const WeaponType type : {FlameTorch, SacredBoomStick}) {
        // Read anew for each weapon, so that the damage of the first cannot pass for that of the
        // second.
        const int before = Player().CurrentHealth().Value();
        weapons.GetWeapon(type)->Upgrade();
        Wait(1.5f);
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
