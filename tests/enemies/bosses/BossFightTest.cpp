#include "combat/pickups/PickupTest.h"

#include "combat/camera/CameraManager.h"
#include "combat/characters/CharacterService.h"
#include "combat/characters/PlayerManager.h"
#include "combat/effects/DamageText.h"
#include "combat/effects/ShowThrough.h"
#include "combat/weapons/objects/BoomStickBulletInstance.h"
#include "enemies/bosses/ChargeSpecialAttack.h"
#include "enemies/bosses/EnemyBossController.h"
#include "enemies/bosses/EnemyBossEntity.h"
#include "enemies/world/MapManager.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Image.h"

namespace Game {
namespace {

class BossFight : public PickupTest {
protected:
    // A level of the boss alone, on that map.
    void Meet(std::string_view kind, int health, int map = 0, int damage = 10) {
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
    const Vec2 stood = player->Host().Position2D();
    const int health = Health();
    ASSERT_TRUE(Reaches(ChargeStates::Finished));
    Wait(0.4f);
    EXPECT_EQ(Health(), health - 10);
    EXPECT_NEAR(std::abs(player->Host().Position().x - stood.x), 3.5f, 1.5f);
}

TEST_F(BossFight, SteppingAsideAfterTheAimIsFixedAvoidsTheCharge) {
    Meet("Boss_Bull", 90000);
    AwaitBoss();
    const int health = Health();
    ASSERT_TRUE(RunUntil([&] { return charge->lockedLine->IsEnabled(); }));
    const Vec2 target = charge->Target();
    Wait(0.35f); // a person's reaction
    Play("stick 1 0");
    ASSERT_TRUE(Reaches(ChargeStates::Finished));
    EXPECT_EQ(charge->Target(), target);
    EXPECT_EQ(Health(), health);
}

TEST_F(BossFight, ABlockedDashEndsAndAnotherFollows) {
    Meet("Boss_Bull", 90000);
    AwaitBoss();
    ASSERT_TRUE(Reaches(ChargeStates::Charge));
    const Vec3 stuckAt = boss->Pos();
    ASSERT_TRUE(RunUntil([&] {
        boss->Host().SetPosition(stuckAt);
        return charge->State() == ChargeStates::Finished;
    }));
    EXPECT_TRUE(Reaches(ChargeStates::Charge));
}

TEST_F(BossFight, ABottleBurnsAPlayerWhoStaysOnItsMarkButNotOneWhoLeavesIt) {
    Meet("Boss_InfernalSheriff", 90000);
    AwaitBoss();
    boss->enemyBossEntity->Speed = {};
    const auto findMark = [&]() -> const SceneObject* {
        for (const BoomStickBulletInstance* bottle : FindAll<BoomStickBulletInstance>())
            if (bottle->landingMark->IsActiveAndEnabled() &&
                bottle->landingMark->Host().Position().y < boss->Pos().y - 3)
                return &bottle->landingMark->Host();
        return nullptr;
    };
    for (const bool dodges : {true, false}) {
        ASSERT_TRUE(RunUntil(findMark));
        player->Host().SetPosition(findMark()->Position());
        const int health = Health();
        Wait(0.35f); // a person's reaction
        if (dodges)
            Play("stick 0 -1");
        Wait(1.5f);
        Play("stick off");
        EXPECT_EQ(Health() == health, dodges);
    }
}

TEST_F(BossFight, ItsDeathWinsTheStageAlsoWhileTheCameraShakes) {
    Meet("Boss_InfernalSheriff", 90000);
    AwaitBoss();
    CameraManager::Instance()->StartShaking(0.1f, 1);
    boss->GiveDamage(100000, DamageType::WeaponPlayer, {});
    EXPECT_EQ(boss->healthBar->fillAmount, 0);
    EXPECT_FALSE(player->FightingFinalBoss);
    Wait(2);
    EXPECT_FALSE(State("paused").AsBool()) << "the throes come first";
    Play("until control @continue 10");
}

// In front of the hero or behind him, the boss never hides him or his companion: they show through the boss. Nor does
// he hide the numbers of the hits on him, which stand under the heroes.
TEST_F(BossFight, TheHeroesShowThroughTheBossWhereverHeStandsAndHisNumbersOverHim) {
    Meet("Boss_InfernalSheriff", 90000);
    AwaitBoss();
    ASSERT_TRUE(RunUntil([] { return !FindAll<DamageText>().empty(); }));
    const WorldText& number = *FindAll<DamageText>().front()->text;
    for (const float below : {-3.0f, -1.0f, 0.0f, 1.0f, 3.0f}) {
        SCOPED_TRACE(below);
        boss->Host().SetPosition(player->Transform().Position() + Vec3(0.5f, -below, 0));
        Wait(0.05f);
        const ShowThrough& bossFigure = *boss->Host().GetInChildren<ShowThrough>();
        EXPECT_GT(number.order, bossFigure.order);
        for (ICharacter* character : Services::Get<CharacterService>().Characters)
            for (const ShowThrough* figure : character->Transform().GetAllInChildren<ShowThrough>()) {
                if (figure->IsActiveAndEnabled()) {
                    EXPECT_GT(figure->order, number.order) << figure->Host().name;
                }
            }
    }
}

struct Corner {
    std::string boss;
    int map;
    Vec2 side;

    friend void PrintTo(const Corner& corner, std::ostream* out) { *out << "map " << corner.map; }
};

class CorneredBossFight : public BossFight, public testing::WithParamInterface<Corner> {};

TEST_P(CorneredBossFight, EndsInVictoryWithinTheWalls) {
    Meet(GetParam().boss, 150, GetParam().map, 1);
    const MapManager& map = *MapManager::Instance();
    const Vec2 corner(map.LimitSpawningX.y, map.LimitSpawningY.y);
    player->Host().SetPosition2D(corner * GetParam().side);
    AwaitBoss();
    EXPECT_TRUE(map.IsInLimit(boss->Pos()));
    Play("bot 90 still\nuntil control @continue 10");
    EXPECT_TRUE(boss->IsDead);
    EXPECT_TRUE((Rect{-corner, corner}.Grown(1.5f).Contains(player->Host().Position2D())));
    EXPECT_THAT(console.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Maps, CorneredBossFight,
                         testing::Values(Corner{"Boss_InfernalSheriff", 1, {-1, 1}}, Corner{"Boss_Bull", 2, {1, -1}}),
                         [](const auto& test) { return test.param.boss; });

} // namespace
} // namespace Game
