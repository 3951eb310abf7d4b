// The companion in the whole game.

#include "combat/characters/AICOPlayerService.h"
#include "combat/characters/CharacterService.h"
#include "combat/characters/GameCharacterData.h"
#include "combat/pickups/PickupTest.h"
#include "companion/CompanionEntity.h"
#include "companion/CompanionManager.h"
#include "companion/CompanionRiskReward.h"
#include "companion/states/AutoPath.h"
#include "companion/states/FollowStates.h"
#include "core/Layers.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "flow/GameModeHolder.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {
namespace {

using testing::IsEmpty;

// The static helpers look everything up anew at each call, and Her() takes the last companion in
// the list. After another Initialize or InstantiateCompanion it therefore means the new one.
class Companion : public PickupTest {
protected:
    // On open ground, at the moment when she begins to follow.
    void Start() {
        StartOnBareGround();
        std::vector<Collider*> obstacles;
        Physics::OverlapCircleAll({}, 200, Layers::Obstacles, obstacles);
        // Switches off what stands within 200 units of the origin at this moment. A wall that a
        // test needs must be added after Start, or it would be switched off too.
        for (Collider* obstacle : obstacles)
            obstacle->SetEnabled(false);
        ASSERT_TRUE(RunUntil([] { return Services::Get<TimeService>().LevelTime() > 3; }));
    }

    // Enemies that take any number of hits and do not walk, for a test to place.
    void SetStandingCrowd(int count) {
        // Doubled braces come out of fmt::format as single ones, and the lone pair takes the
        // count. Tests call this before Start, so that the wave is set when the run begins.
        SetWaves(fmt::format(R"([{{"Time": 0, "Name": "Monster_Coyote", "ShapeType": "CircleRnd", "InitialCount": {},
                                   "EnemyHealth": 90000, "EnemySpeed": 0.001, "EnemySize": 1,
                                   "AttackStrategy": "TargetPlayerStrategy"}}])",
                             count));
    }

    static void AddWall(Vec2 offset, Vec2 size) {
        Instantiate("Wall", nullptr, [&](SceneObject& wall) {
            wall.layer = Layers::Obstacles;
            wall.SetPosition2D(PlayerPosition() + offset);
            wall.Add<BoxCollider>(size);
        });
    }

    static CompanionEntity& Her() { return *CompanionManager::Instance()->companions.back(); }
    static Vec2 PlayerPosition() { return Player().Host().Position2D(); }
    static float Gap() { return Distance(Her().Position2D(), PlayerPosition()); }
    static void PutHerAt(Vec2 offset) { Her().Host().SetPosition2D(PlayerPosition() + offset); }
    // A timeout comes back as false and fails nothing by itself, so the caller has to check the
    // result.
    [[nodiscard]] bool Enters(const char* state, float seconds) {
        return RunUntil([&] { return Her()._fsmAnimator->IsInState(state); }, seconds);
    }
    void EachFrame(float seconds, const std::function<void()>& look) {
        // The comma expression calls look and then yields false, so RunUntil goes on for the whole
        // time; its result says nothing and is dropped.
        std::ignore = RunUntil([&] { return look(), false; }, seconds);
    }
};

TEST_F(Companion, KeepsUpWithThePlayerAtAnyPace) {
    Start();
    for (const char* stick : {"stick 1 0", "stick 0 -0.5", "stick -0.7 0.7"}) {
        Play(stick);
        // Gives her 3 s to settle after the change of direction, so that a gap from the turn
        // itself is not measured.
        Wait(3);
        float widestGap = 0;
        EachFrame(4, [&] { widestGap = std::max(widestGap, Gap()); });
        EXPECT_LT(widestGap, 6) << stick;
    }
    Play("stick off");
    EXPECT_TRUE(RunUntil([] { return Her()._renderer->IsPlaying("idle"); }, 3));
    EXPECT_THAT(console.errors, IsEmpty());
}

// She heads straight for her goal at her full speed, up to the last step and whatever stands between.
TEST_F(Companion, WalksStraightForHerGoalAtFullSpeedAndStopsOnIt) {
    Start();
    const float speed = Her().MoveSpeed().x;
    const auto velocityFor = [](Vec2 offset) {
        Her().MoveTo(Her().Position2D() + offset);
        return Her().Rigidbody2D()->Velocity();
    };
    for (const Vec2 offset : {Vec2(10, 0), Vec2(0, -1.5f), Vec2(-0.9f, 0.9f)})
        EXPECT_LT(Distance(velocityFor(offset), Normalized(offset) * speed), 1e-3f) << offset.x << ", " << offset.y;
    // This goal is about 0.22 away, the square root of 0.04 + 0.01, and counts as reached: the
    // velocity is exactly zero.
    EXPECT_EQ(velocityFor({0.2f, 0.1f}), Vec2(0));

    // She stands 8 below the player with the wall halfway between. The velocity must still point
    // straight up, so MoveTo is not expected to steer round obstacles.
    PutHerAt({0, -8});
    AddWall({0, -4}, {6, 1});
    EXPECT_LT(Distance(velocityFor({0, 8}), Vec2(0, speed)), 1e-3f);
}

TEST_F(Companion, FetchesAGemForThePlayerOnceTheRunIsUnderWay) {
    Start();
    Wait(2);
    // The gem goes 4.5 beyond her on the side away from the player, so she is nearer to it than he
    // is.
    const Vec2 outward = Normalized(Her().Position2D() - PlayerPosition());
    Drop(CollectibleType::GreenGem, 0).Host().SetPosition2D(Her().Position2D() + outward * 4.5f);

    ASSERT_TRUE(Enters("CollectItem", 20));
    // Start ends soon after 3 s and the Wait adds 2, so the 20 s allowed above reach well past the
    // 15 s before which she must not fetch.
    EXPECT_GT(Services::Get<TimeService>().LevelTime(), 15);
    EXPECT_TRUE(RunUntil([] { return Services::Get<PlayerService>().CurrentXp.Value() > 0; }, 3));
    EXPECT_TRUE(Enters("Follow", 2));
}

TEST_F(Companion, BreaksThroughACrowdOfFiveButNotOfFour) {
    SetStandingCrowd(5);
    Start();
    const std::vector<EnemyBase*> crowd = EnemyManager::Instance()->GetActiveEnemies();
    ASSERT_EQ(crowd.size(), 5u);
    // Puts her 16 below the player and the first count enemies in a row 12 below him, at x = -4,
    // -2, 0, 2 and 4; the others go to (20, 0), out of her way. She moves while a check runs, so
    // the scene is laid out again before the next one.
    const auto cutHerOff = [&](int count) {
        PutHerAt({0, -16});
        for (int i = 0; i < 5; ++i)
            crowd[i]->Host().SetPosition2D(PlayerPosition() + (i < count ? Vec2(2 * i - 4, -12) : Vec2(20, 0)));
    };

    cutHerOff(4);
    EXPECT_FALSE(Enters("BreakThrough", 3));
    cutHerOff(5);
    ASSERT_TRUE(Enters("BreakThrough", 1));
    ASSERT_TRUE(Enters("Idle", 5));
    EXPECT_LT(Gap(), 2);
}

TEST_F(Companion, DiesOnceAndFightsOnWhenRevived) {
    SetStandingCrowd(1);
    EditDatabase("CharacterData.0.Data.1.Health", "10");
    Start();
    EXPECT_LT(Her().MaxHealth().Value(), 100);
    EXPECT_EQ(Her().CurrentHealth().Value(), Her().MaxHealth().Value());

    Her().TakeDamage(Her().MaxHealth().Value());
    // A hit after death changes nothing: health stays at 0 instead of falling to -7.
    Her().TakeDamage(7);
    EXPECT_EQ(Her().CurrentHealth().Value(), 0);
    EXPECT_FALSE(Her().IsActive());
    // Her body goes with her object: nothing of her is left on the ground.
    const Sprite her = Her()._renderer->GetSprite();
    EXPECT_FALSE(std::ranges::any_of(FindAll<SpriteRenderer>(), [&](const SpriteRenderer* sprite) {
        return sprite->IsActiveAndEnabled() && sprite->GetSprite() == her;
    }));
    // She is not the lead here, so the game must run on without pausing after her death.
    Wait(4);
    EXPECT_FALSE(IsPaused());

    Services::Get<CharacterService>().Revive();
    // Compared exactly, which works because no frame runs between the revival and this line.
    EXPECT_EQ(Her().Position2D(), PlayerPosition() - Vec2(2, 0));
    EXPECT_EQ(Her().CurrentHealth().Value(), Her().MaxHealth().Value());
    EXPECT_TRUE(Enters("Follow", 1));

    EnemyManager& enemies = *EnemyManager::Instance();
    enemies.GetActiveEnemies().at(0)->Host().SetPosition(Beside(5));
    const int dealt = enemies.TotalDamageInflictedToEnemiesByAICO;
    EXPECT_TRUE(RunUntil([&] { return enemies.TotalDamageInflictedToEnemiesByAICO > dealt; }));
    EXPECT_THAT(console.errors, IsEmpty());
}

TEST_F(Companion, TurnsOnThePlayerOnlyOnce) {
    Start();
    Her().WasDamagedByPlayer = true;
    // The trigger makes her leave her present state, and with the flag set she then goes for the
    // player. Within 3 s she must be following again, white and more than 5 units away from him.
    Her()._fsmAnimator->SetTrigger("idle");
    ASSERT_TRUE(Enters("AttackPlayer", 1));
    EXPECT_EQ(Her()._renderer->color, Colors::Red);
    ASSERT_TRUE(Enters("Follow", 3));
    EXPECT_EQ(Her()._renderer->color, Colors::White);
    EXPECT_GT(Gap(), 5);
}

TEST_F(Companion, FollowingThePlayerPlainlySheWalksToASpotBesideHimAndRests) {
    Start();
    // A brain of two states shows the follow state on its own. Its 60 s between offset
    // calculations outlast the test, so the spot stays put, and Rest is entered through nothing
    // but the Idle trigger.
    AnimatorController brain;
    brain.AddState("Follow").With<CompanionState_FollowPlayer>(CompanionState_FollowPlayer::Tuning{
        .exitRadius = 0.5f, .radiusDecisionRange = {2, 3}, .timeBetweenEnemyOffsetCalculation = 60});
    brain.AddState("Rest");
    brain.AddAnyStateTransition("Rest").OnTrigger(CompanionStates::Idle);
    Her().SetController(brain);
    PutHerAt({-12, 5});
    ASSERT_TRUE(Enters("Rest", 6));
    const float spot = Distance(Her().TargetPosition, PlayerPosition());
    // The range {2, 3} is scaled by 0.9, which puts the spot between 1.8 and 2.7 from the player.
    EXPECT_GE(spot, 0.9f * 2);
    EXPECT_LE(spot, 0.9f * 3);
    EXPECT_LT(Distance(Her().Position2D(), Her().TargetPosition), 0.6f);
}

TEST_F(Companion, EachStageHasHerAndTheDatabaseSaysWhich) {
    EditDatabase("CharacterData.0.Data.2.Health", "99.9");
    Start();
    CompanionManager& manager = *CompanionManager::Instance();
    EXPECT_EQ(Her().Host().name, "NellRawlins_CompanionInstance");
    EXPECT_EQ(State("companion.weapons").Dump(), R"({"flameTorch":1})");

    // Initialize goes by LevelChoice, so the choice has to be set before the call.
    GameModeHolder::LevelChoice = 1;
    manager.Initialize();
    EXPECT_EQ(Her().GameCharacterData()->id, "clara");
    // The fraction is cut off, not rounded: 99.9 in the database becomes 99.
    EXPECT_EQ(Her().GameCharacterData()->health, 99);
    EXPECT_TRUE(Her().HasWeaponsAny({WeaponType::SacredBoomStick}));

    GameModeHolder::LevelChoice = 2;
    manager.Initialize();
    EXPECT_EQ(Her().GameCharacterData()->id, "nell");
    EXPECT_THROW(manager.SetupCharacter({.id = "nell"}), std::invalid_argument);
}

TEST_F(Companion, NellHidesBehindThePlayerWhereClaraTakesTheFlank) {
    SetStandingCrowd(1);
    Start();
    // Taken before Initialize adds Clara, because Her() means Clara from then on. Both are judged
    // against the same enemy, which is put back in place at each frame.
    CompanionEntity& nell = Her();
    GameModeHolder::LevelChoice = 1;
    CompanionManager::Instance()->Initialize();
    SceneObject& enemy = EnemyManager::Instance()->GetActiveEnemies().at(0)->Host();
    EachFrame(5, [&] { enemy.SetPosition(Beside(6)); });

    EXPECT_LT((nell.Position2D() - PlayerPosition()).x, -1.5f);
    EXPECT_GT((Her().Position2D() - PlayerPosition()).y, 1.5f);
}

TEST_F(Companion, AsTheLeadSheWalksHerRoundAndHerDeathEndsTheRun) {
    Start();
    const Vec2 corners[] = {{-10, 0}, {-10, 8}};
    Instantiate("Round", nullptr, [&](SceneObject& round) {
        round.Add<AutoPath>();
        for (const Vec2 corner : corners)
            round.CreateChild("Waypoint").SetPosition2D(corner);
    });
    CompanionManager& manager = *CompanionManager::Instance();
    // The waypoints exist before she does. At speed 8 the 8 units between the corners take about 1
    // s, and visiting 0, 1 and then 0 again shows that she goes back to the first corner after the
    // last.
    manager.InstantiateCompanion(*manager.aicoCharacters[1], /*isLead=*/true)->SetSpeed(8);
    for (const int corner : {0, 1, 0})
        EXPECT_TRUE(RunUntil([&] { return Distance(Her().Position2D(), corners[corner]) < 1; }, 3));

    Her().TakeDamage(9999);
    Play("until control @restart 5");
}

TEST_F(Companion, TheScanWeighsSquaredDistancesAgainstTheEnemiesOfEachSector) {
    SetStandingCrowd(1);
    Start();
    const Vec2 center{0, 17};
    SceneObject& enemy = EnemyManager::Instance()->GetActiveEnemies().at(0)->Host();
    SceneObject& first = Drop(CollectibleType::GreenGem, 30).Host();
    SceneObject& second = Drop(CollectibleType::GreenGem, 30).Host();
    const Vec2 away{12, 0};
    // Positions are relative to center. The radius of 6 is held against squared distances: 3 * 3 =
    // 9 is outside, 2 * 2 = 4 inside. In the last two cases the first gem lies at 1.69 + 0.16 =
    // 1.85. An enemy at 3.97 is behind it and does not matter, while one at 0.68 is in front, so
    // the scan prefers the other gem at 4.
    const struct {
        const char* what;
        Vec2 first, second, enemy;
        SceneObject* chosen;
    } cases[] = {
        {"3 units is beyond a radius of 6", {3, 0}, away, away, nullptr},
        {"2 units is within", {0, -2}, away, away, &first},
        {"the nearer", {2, 0}, {-1, 0}, away, &second},
        {"a tie goes to the first sector", {0, -1}, {0, 1}, away, &second},
        {"an enemy behind it is bearable", {1.3f, 0.4f}, away, {1.9f, 0.6f}, &first},
        {"an enemy before it is not", {1.3f, 0.4f}, {-2, 0}, {0.8f, 0.2f}, &second},
    };
    CompanionRiskReward scan;
    for (const auto& test : cases) {
        first.SetPosition2D(center + test.first);
        second.SetPosition2D(center + test.second);
        enemy.SetPosition2D(center + test.enemy);
        Wait(0.05f);
        EXPECT_EQ(scan.CalculateLessRiskyCollectible(ToVec3(center), 6), test.chosen) << test.what;
    }
}

} // namespace
} // namespace Game
