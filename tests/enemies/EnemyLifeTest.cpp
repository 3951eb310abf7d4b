/*
 * Follows single enemies from spawning to their return to the pool: hits, death, ageing, contact
 * damage, knock-back, stage factors and looks. Tests spawn an enemy with a few columns, let time
 * run with RunSeconds and compare health, signals and the two counts Alive and OutOfPool. Pausing
 * the time service stops game time while frames go on, which separates what depends on game time
 * from what does not.
 */
#include "enemies/ArenaTest.h"

#include "app/templates/EffectTemplates.h"
#include "enemies/EnemyVisualData.h"
#include "enemies/EnemyVisuals.h"
#include "flow/meta/StageManager.h"
#include "platform/physics/Rigidbody.h"

namespace Game {
namespace {

using EnemyLife = ArenaTest;
using testing::ElementsAre;

TEST_F(EnemyLife, AKillIsSignalledOnceAndEndsInThePoolEvenDuringAPause) {
    EnemyController& enemy = Spawn({5, 0}, R"("EnemySpeed": 2)");
    // Health starts at the usual 10, goes to 6, then to -1 with the second hit. The third hit
    // finds a dead enemy and leaves it at -1.
    enemy.GiveDamage(4, DamageType::CollisionPlayer, {});
    enemy.GiveDamage(7, DamageType::WeaponAICO, {0, 9, 0});
    enemy.GiveDamage(5, DamageType::WeaponPlayer, {});

    // The killing blow raises death before its own damage. The hit after death still raises
    // damage, but no second death.
    EXPECT_THAT(signals->heard, ElementsAre("damage", "death", "damage", "damage"));
    EXPECT_EQ(enemy.health, -1);
    // Collision damage counts for the player, and the 5 dealt after death does not. The killing
    // blow counts in full, 7 and not the 6 that were left.
    EXPECT_EQ(manager->TotalDamageInflictedToEnemiesByPlayer, 4);
    EXPECT_EQ(manager->TotalDamageInflictedToEnemiesByAICO, 7);
    EXPECT_EQ(enemy.Host().Get<Rigidbody>()->Velocity(), Vec2(0, 3));
    EXPECT_EQ(Alive(), 0);

    // The dead enemy has already left the active list, but its object stays out between 0.4 and
    // 0.6 seconds more. The pause must not hold this up.
    time.Pause(true);
    RunSeconds(0.4f);
    EXPECT_EQ(OutOfPool(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(OutOfPool(), 0);
}

TEST_F(EnemyLife, OverlappingEndsNeverCutTheNextLifeShort) {
    // Three ways to end an enemy that is already dying, each tried 0.3 seconds into its natural
    // death.
    const std::function<void(EnemyController&)> secondEnds[] = {Kill, &EnemyController::Despawn,
                                                                &EnemyController::NaturalDeath};
    for (const auto& secondEnd : secondEnds) {
        EnemyController& enemy = Spawn({5, 0});
        enemy.NaturalDeath();
        RunSeconds(0.3f);
        secondEnd(enemy);
        ASSERT_TRUE(RunUntil([&] { return OutOfPool() == 0; }));

        // The pool must hand back the same object, otherwise a late effect of the earlier ends
        // could not show on it.
        ASSERT_EQ(&Spawn({5, 0}), &enemy);
        // Longer than a death takes, so an end left over from the former life would strike within
        // this time.
        RunSeconds(1);
        EXPECT_TRUE(enemy.Host().IsActive() && !enemy.IsDead && !enemy.enemyVisuals->IsDying());
        // Despawn returns the object at once, without a frame in between, unlike the deaths above.
        enemy.Despawn();
        EXPECT_EQ(OutOfPool(), 0);
    }
}

TEST_F(EnemyLife, AgeEndsItSilentlyAndPausesDoNotCount) {
    manager->TimeToNaturalDeath = 2;
    Spawn({5, 0}, R"("DisappearanceMode": "Die")");
    Spawn({9, 0}, R"("DisappearanceMode": "NeverDie")");
    // The three paused seconds exceed the limit of 2, yet neither enemy ages. After 1.8 seconds of
    // game time both live; after 2.8 only the one with NeverDie does.
    time.Pause(true);
    RunSeconds(3);
    time.Pause(false);
    RunSeconds(1.8f);
    EXPECT_EQ(Alive(), 2);
    RunSeconds(1);
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(OutOfPool(), 1);
    // Death by age raises neither a death nor a damage signal.
    EXPECT_THAT(signals->heard, testing::IsEmpty());
}

TEST_F(EnemyLife, EachEnemyHurtsOnceASecondOfGameTimeUnlessItIsScenery) {
    Spawn({1.3f, 0}, R"("EnemySpeed": 2, "EnemyDamage": 10)");
    Spawn({-1.3f, 0}, R"("EnemySpeed": 2, "EnemyDamage": 1)");
    // With no EnemySpeed this one is scenery, so its 50 damage must never reach the player.
    Spawn({0, 0.5f}, R"("EnemyDamage": 50)");
    RunSeconds(0.8f);
    // Both walkers have hit once: 100 - 10 - 1 = 89.
    EXPECT_EQ(player->CurrentHealth().Value(), 89);
    time.Pause(true);
    RunSeconds(2);
    time.Pause(false);
    RunSeconds(0.1f);
    // Only 0.9 seconds of game time have passed, as the pause does not count towards the next hit.
    // At 1.3 seconds both have hit again, giving 78.
    EXPECT_EQ(player->CurrentHealth().Value(), 89);
    RunSeconds(0.4f);
    EXPECT_EQ(player->CurrentHealth().Value(), 78);
}

TEST_F(EnemyLife, WeightDecidesKnockBack) {
    // The push of 100 is divided by the mass: 100 / 4 = 25. Mass 0 acts as 1, and elites and mini
    // elites without a mass act as 100, but a mass in the row wins, so an elite with 2 gets 50.
    const std::pair<const char*, float> speedAfterPush[] = {{R"("Mass": 0)", 100},
                                                            {R"("Mass": 4)", 25},
                                                            {R"("Name": "Elite_Cougar")", 1},
                                                            {R"("ExtraMode": "MiniElite")", 1},
                                                            {R"("Name": "Elite_Cougar", "Mass": 2)", 50}};
    for (const auto& [columns, speed] : speedAfterPush) {
        EnemyController& enemy = Spawn({5, 0}, fmt::format(R"("EnemySpeed": 2, {})", columns));
        enemy.Push({100, 0});
        EXPECT_FLOAT_EQ(enemy.Host().Get<Rigidbody>()->Velocity().x, speed) << columns;
        enemy.Despawn();
    }
}

TEST_F(EnemyLife, TheStageScalesItsStrength) {
    StageConfig& stage = *StageManager::Instance()->CurrentStageConfig;
    // The factors are set before the spawn that is to use them.
    stage.EnemyHealthFactor = 1.55f;
    stage.EnemyAttackFactor = 0.5f;
    stage.EnemySpeedFactor = 2;
    const EnemyController& enemy = Spawn({9, 0}, R"("EnemySpeed": 1.5, "EnemyDamage": 5, "GemDropRate": "Mode2")");
    RunSeconds(0.1f);
    // Fractions are dropped: 10 * 1.55 = 15.5 gives 15, and 5 * 0.5 = 2.5 gives 2. Speed keeps its
    // value, 1.5 * 2 = 3, and is negative in x because the player stands to the left.
    EXPECT_EQ(enemy.health, 15);
    EXPECT_EQ(enemy.damage, 2);
    EXPECT_EQ(enemy.Velocity(), Vec3(-3, 0, 0));
    EXPECT_EQ(enemy.dropRateType, GemDropRateType::Mode2);
}

// A kind's look is its sheet and its size; what a hit washes it with belongs to the template that draws it. So Old
// Amos, an elite on the enemies' template, flashes as the crowd around him does, and fades as soon.
TEST_F(EnemyLife, AnEliteOnTheEnemiesTemplateFlashesAsTheCrowdDoes) {
    EXPECT_THROW(FromJsonText<EnemyVisualData>(
                     R"({"texture": "enemies/Boss_ProspectorWraith", "flashColor": "#ffc24a"})", UnknownKeys::Refuse),
                 JsonError);

    const FlashRecipe& flash = EnemyHitFlash();
    // With a transparent flash the last check in the loop would pass without any fading.
    ASSERT_GT(flash.color.a, 0);
    // The large health lets both survive the hit, so no death effect mixes with the flash.
    EnemyController& amos = Spawn({5, 0}, R"("Name": "Boss_ProspectorWraith", "EnemySize": 2.3, "EnemyHealth": 90000,
                                             "ExtraMode": "Elite")");
    EnemyController& miner = Spawn({-5, 0}, R"("Name": "Monster_MinerPickAxe", "EnemyHealth": 90000)");
    for (EnemyController* enemy : {&amos, &miner}) {
        SCOPED_TRACE(EnumName(enemy->enemyType));
        enemy->GiveDamage(10, DamageType::WeaponPlayer, {});
        EXPECT_EQ(enemy->enemyVisuals->flash, flash.color);
        RunSeconds(flash.time + 0.05f);
        EXPECT_EQ(enemy->enemyVisuals->flash.a, 0);
    }
}

TEST_F(EnemyLife, EveryKindHasASheetThatWalksUntilAPause) {
    for (const EnemyType kind : EnumValues<EnemyType>()) {
        if (kind == EnemyType::None)
            continue;
        EnemyController& enemy = Spawn({9, 0}, fmt::format(R"("Name": "{}", "EnemySpeed": 1)", EnumName(kind)));
        const EnemyVisuals& visuals = *enemy.enemyVisuals;
        // The sheet's name is built from the enum name, so each new kind needs a sheet called the
        // same.
        EXPECT_EQ(visuals.GetSprite().Name(), "enemies/" + EnumName(kind));

        int frame = visuals.WalkFrame();
        RunSeconds(0.2f);
        EXPECT_NE(visuals.WalkFrame(), frame) << EnumName(kind);
        // From x = 9 it walks left towards the player, which is the mirrored direction.
        EXPECT_TRUE(visuals.IsMirrored());

        time.Pause(true);
        // One frame passes under the pause before the walk frame is read for comparison.
        RunFrames(1);
        frame = visuals.WalkFrame();
        RunSeconds(0.2f);
        EXPECT_EQ(visuals.WalkFrame(), frame);
        // Lifted again so that the next kind can walk.
        time.Pause(false);
        enemy.Despawn();
    }
    EXPECT_THAT(console.errors, testing::IsEmpty());
}

} // namespace
} // namespace Game
