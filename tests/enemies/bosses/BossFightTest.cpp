/*
 * Plays boss fights in a started level: Meet writes a stage whose single wave is the boss,
 * AwaitBoss runs the game until he exists, and the tests then follow his charge, his bottles or
 * his death by polling their state. Meet has to come before AwaitBoss, and AwaitBoss before
 * anything that reads boss or charge. Polls have a time limit, so an event that does not come
 * fails the test instead of hanging it.
 */
#include "combat/pickups/PickupTest.h"

#include "combat/camera/CameraManager.h"
#include "combat/characters/CharacterService.h"
#include "combat/characters/PlayerManager.h"
#include "combat/effects/DamageText.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponsHandler.h"
#include "combat/weapons/objects/BoomStickBulletInstance.h"
#include "core/assets/ConfigMap.h"
#include "core/time/TimeService.h"
#include "enemies/bosses/ChargeSpecialAttack.h"
#include "enemies/bosses/EnemyBossController.h"
#include "enemies/bosses/EnemyBossEntity.h"
#include "enemies/bosses/ScriptableEnemyBossConfig.h"
#include "enemies/world/MapManager.h"
#include "platform/audio/AudioService.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Image.h"

namespace Game {
namespace {

// Meet fills player, and AwaitBoss fills boss and charge. The tests of the bull alone read charge.
class BossFight : public PickupTest {
protected:
    // A level of the boss alone, on that map.
    void Meet(std::string_view kind, int health, int map = 0, int damage = 10) {
        // The map number and the wave are both written before StartOnBareGround, so that the level
        // starts with them.
        Play(fmt::format("backend GameData/stages.json StageSetup.0.data.0.MapRef {}", map));
        SetWaves(fmt::format(R"([{{"Time": 3, "Name": "{}", "ShapeType": "Circle", "PositionMode": "Absolute",
            "Radius": 0.4, "EnemySize": 1, "EnemyHealth": {}, "EnemySpeed": 3, "EnemyDamage": {}}}])",
                             kind, health, damage));
        StartOnBareGround();
        player = PlayerManager::Instance();
    }

    void AwaitBoss() {
        ASSERT_TRUE(RunUntil([] { return !FindAll<EnemyBossController>().empty(); }, 15));
        boss = FindAll<EnemyBossController>().front();
        charge = boss->Host().GetInChildren<ChargeSpecialAttack>();
    }

    // Returns true as soon as a poll sees the state, and false once the seconds have run out.
    bool Reaches(ChargeStates state, float seconds = 10) {
        return RunUntil([&] { return charge->State() == state; }, seconds);
    }

    int Health() const { return player->CurrentHealth().Value(); }

    Ref<PlayerManager> player;
    Ref<EnemyBossController> boss;
    Ref<ChargeSpecialAttack> charge;
};

TEST_F(BossFight, TheChargeHurtsOnceAndThrowsAFewUnitsAside) {
    Meet("Boss_Bull", 90000);
    AwaitBoss();
    ASSERT_TRUE(Reaches(ChargeStates::Charge));
    // Taken as the dash begins, so that the throw is measured from where he stood. A shift of 2 to
    // 5 units to either side is accepted.
    const Vec2 stood = player->Host().Position2D();
    const int health = Health();
    ASSERT_TRUE(Reaches(ChargeStates::Finished));
    Wait(0.4f);
    // Exactly 10 must be gone, the default damage of Meet, so a dash that hit twice would show as
    // 20.
    EXPECT_EQ(Health(), health - 10);
    EXPECT_NEAR(std::abs(player->Host().Position().x - stood.x), 3.5f, 1.5f);
}

TEST_F(BossFight, SteppingAsideAfterTheAimIsFixedAvoidsTheCharge) {
    Meet("Boss_Bull", 90000);
    AwaitBoss();
    const int health = Health();
    // The attack line marks the beginning of the preparation and so gives the wait below its zero
    // point.
    ASSERT_TRUE(RunUntil([&] { return charge->attackLine->IsEnabled(); }));
    const ScriptableEnemyBossConfig& config = *ConfigMap::enemyBossConfig;
    // The aim follows the player for this share of the preparation, and the extra 0.05 puts the
    // reading after it is fixed. With a duration of 2 and a share of 0.5 the wait would be 1.05.
    Wait(config.BossChargePrepareDuration * config.BossChargeTargetingStopPercentage + 0.05f);
    const Vec2 target = charge->Target();
    Wait(0.35f); // a person's reaction
    Play("stick 1 0");
    ASSERT_TRUE(Reaches(ChargeStates::Finished));
    EXPECT_EQ(charge->Target(), target);
    EXPECT_EQ(Health(), health);
}

// No editor field carries a sound for the bull's coming or for his charge, so neither makes one: with the heroes'
// weapons put down, nothing is heard as he appears, nor as he dashes.
TEST_F(BossFight, HisArrivalAndHisChargeMakeNoSoundOfTheirOwn) {
    Meet("Boss_Bull", 90000);
    for (ICharacter* character : Services::Get<CharacterService>().Characters)
        for (Weapon* weapon : character->WeaponsHandler()->ActiveWeapons)
            weapon->StopAttack();
    AwaitBoss();
    const AudioService& audio = Engine::Get<AudioService>();
    // Finding the controller does not show that he has appeared, so the sound is judged only after
    // his object is active.
    ASSERT_TRUE(RunUntil([&] { return boss->Host().IsActive(); }, 15));
    Wait(0.2f);
    EXPECT_EQ(audio.VoiceCount(), 0) << "as he appears";
    ASSERT_TRUE(Reaches(ChargeStates::Charge));
    Wait(0.1f);
    EXPECT_EQ(audio.VoiceCount(), 0) << "as he dashes";
}

TEST_F(BossFight, ABlockedDashEndsAndAnotherFollows) {
    Meet("Boss_Bull", 90000);
    AwaitBoss();
    ASSERT_TRUE(Reaches(ChargeStates::Charge));
    const Vec3 stuckAt = boss->Pos();
    ASSERT_TRUE(RunUntil([&] {
        // Setting him back at each poll keeps him from getting anywhere, so the dash cannot end by
        // arriving at its target.
        boss->Host().SetPosition(stuckAt);
        return charge->State() == ChargeStates::Finished;
    }));
    EXPECT_TRUE(Reaches(ChargeStates::Charge));
}

// The sheriff throws his bottles six units out on each side of him, and their fire burns whoever stands there.
TEST_F(BossFight, ABottleBurnsAPlayerWhoStandsWhereItLands) {
    Meet("Boss_InfernalSheriff", 90000);
    AwaitBoss();
    // Without speed he stays where he is, so the landing spots do not move between the throw and
    // the check.
    boss->enemyBossEntity->Speed = {};
    ASSERT_TRUE(RunUntil([] {
        const auto bottles = FindAll<BoomStickBulletInstance>();
        return std::ranges::any_of(bottles, [](const BoomStickBulletInstance* bottle) {
            return bottle->IsFromEnemy && bottle->picture->IsActiveInHierarchy();
        });
    }));
    // The player is put on the spot while a bottle is already in the air, so he has no time to be
    // pushed or led away from it.
    player->Host().SetPosition(boss->Pos() + Vec3(0, -6, 0));
    const int health = Health();
    Wait(1.5f);
    EXPECT_LT(Health(), health);
}

// His bottles are the hero's: they stay in the air for 1 / speed seconds of game time, as the hero's do.
TEST_F(BossFight, HisBottlesFlyAsLongAsTheHerosAtTheirSpeed) {
    Meet("Boss_InfernalSheriff", 90000);
    AwaitBoss();
    boss->enemyBossEntity->Speed = {};
    // The hero's bottles share this class, so IsFromEnemy picks out the sheriff's, and an active
    // picture marks one in flight.
    const auto flying = [] {
        for (BoomStickBulletInstance* bottle : FindAll<BoomStickBulletInstance>())
            if (bottle->IsFromEnemy && bottle->picture->IsActiveInHierarchy())
                return bottle;
        return static_cast<BoomStickBulletInstance*>(nullptr);
    };
    ASSERT_TRUE(RunUntil([&] { return flying() != nullptr; }));
    // The bottle is held on to, because a later call of flying could return a different one.
    const Ref<BoomStickBulletInstance> bottle = flying();
    const TimeService& time = Services::Get<TimeService>();
    const float thrown = time.Time();
    ASSERT_TRUE(RunUntil([&] { return !bottle->picture->IsActiveInHierarchy(); }, 3));
    // A speed of 2 would mean half a second in the air. The start is read at the first poll that
    // sees the bottle, and the tolerance covers that delay.
    EXPECT_NEAR(time.Time() - thrown, 1 / bottle->Weapon->Speed(), 0.05f);
}

TEST_F(BossFight, ItsDeathWinsTheStageAlsoWhileTheCameraShakes) {
    Meet("Boss_InfernalSheriff", 90000);
    AwaitBoss();
    CameraManager::Instance()->StartShaking(0.1f, 1);
    // The blow exceeds his 90000 health. The bar and FightingFinalBoss must follow at once, while
    // the pause with the continue control must come later than 2 s.
    boss->GiveDamage(100000, DamageType::WeaponPlayer, {});
    EXPECT_EQ(boss->healthBar->fillAmount, 0);
    EXPECT_FALSE(player->FightingFinalBoss);
    Wait(2);
    EXPECT_FALSE(State("paused").AsBool()) << "the throes come first";
    Play("until control @continue 10");
}

// One case of the test below. The signs in side choose the corner: {-1, 1} turns a limit of (20,
// 20) into (-20, 20), the upper left.
struct Corner {
    std::string boss;
    int map;
    Vec2 side;

    // GoogleTest finds this overload by argument-dependent lookup and prints the map number
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Corner& corner, std::ostream* out) { *out << "map " << corner.map; }
};

class CorneredBossFight : public BossFight, public testing::WithParamInterface<Corner> {};

// He comes 10 above the player wherever the player stands, and at the top of the map he walks in over its edge.
TEST_P(CorneredBossFight, ComesFromAboveAndEndsInVictoryWithinTheWalls) {
    Meet(GetParam().boss, 150, GetParam().map, 1);
    const MapManager& map = *MapManager::Instance();
    // In each limit x is the low end and y the high one. Only the high ends are read, so the map
    // is taken to be symmetric about the origin.
    const Vec2 corner(map.LimitSpawningX.y, map.LimitSpawningY.y);
    player->Host().SetPosition2D(corner * GetParam().side);
    AwaitBoss();
    // This has to be read right after AwaitBoss, before he walks off from the place where he came
    // in.
    EXPECT_LT(Distance(boss->Host().Position2D(), player->Host().Position2D() + Vec2(0, 10)), 0.01f);
    Play("bot 90 still\nuntil control @continue 10");
    EXPECT_TRUE(boss->IsDead);
    EXPECT_TRUE((Rect{-corner, corner}.Grown(1.5f).Contains(player->Host().Position2D())));
    EXPECT_THAT(console.errors, testing::IsEmpty());
}

// The boss gives the case its name, and GoogleTest wants unique names, so a second row for the
// same boss would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Maps, CorneredBossFight,
                         testing::Values(Corner{"Boss_InfernalSheriff", 1, {-1, 1}}, Corner{"Boss_Bull", 2, {1, -1}}),
                         [](const auto& test) { return test.param.boss; });

} // namespace
} // namespace Game
