/*
 * Works the testers' options and debug panel through scripted touches and keys, then checks their
 * effect on the running game. The fixture builds up in steps: a quiet run, then the debug button
 * made visible through the options, then the open panel. The panel pauses the game, so tests that
 * need movement or time close it first. Values that depend on game data are read before the action
 * and compared as differences.
 */
#include "GameTest.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerMoveController.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponsHandler.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyMovement.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "enemies/waves/EnemyWave.h"
#include "flow/GameManager.h"
#include "platform/hosted/Device.h"
#include "platform/render/Camera.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "services/debug/DebugManager.h"

namespace Game {

namespace {

// A run without enemies, and the way into the testers' tools.
class DebugToolsTest : public GameTest {
protected:
    DebugToolsTest() {
        SetWaves(R"([{"Time": 600, "Name": "Monster_Coyote", "ShapeType": "Single", "MinimumCount": 1}])");
    }

    // Past the cheap first level, so that no gem interrupts.
    void StartQuietRun() {
        // The edit has to come before StartRun, so that the run begins with the raised threshold.
        EditDatabase("LevelingData.0.Data", R"([{"XpToCollect": 1000}])");
        StartRun();
        DebugManager::LevelUp();
        Play("bot 1 still");
    }

    // The options opened with F1 hold the switch for the debug button; they are closed again so
    // that they do not cover it.
    void ShowRow() {
        StartQuietRun();
        Play("key F1\npress \"ShowDebugButton\"\npress \"Close\"");
    }

    // Returns the panel for direct access to its controls. The game is paused from here until the
    // panel is closed.
    DebugManager& OpenPanel() {
        ShowRow();
        Play("press @debug\nwait 0.5");
        return *FindFirst<DebugManager>();
    }

    // Empties the field first, because typing would otherwise add to the old text. The rest goes
    // through a tap, keys and Enter, as a tester would do it, and finds the field by its object
    // name.
    void Enter(InputField& field, std::string_view text) {
        field.SetText("");
        Play(fmt::format("tap @{}\ntype \"{}\"\nkey Enter", field.Host().name, text));
    }

    static void SpawnSturdyEnemy(Vec3 position) {
        // The row is static, so it stays valid after this call for an enemy that still refers to
        // it. Its 1000 health keeps the enemy from falling to a few shots.
        static const EnemyWave Row{
            .EnemySize = 1, .EnemyHealth = 1000, .EnemySpeed = 1, .AttackStrategy = "TargetPlayerStrategy"};
        Services::Get<EnemySpawnerService>().SpawnSingleEnemy(Row, EnemyType::Monster_Coyote, position,
                                                              /*isSwarm=*/false);
    }

    // The distance to the weapon's last level, where 0 means fully upgraded. The player must exist
    // and the handler must know the weapon, as neither pointer is checked.
    static int LevelsLeft(WeaponType type) {
        const Weapon& weapon = *PlayerManager::Instance()->WeaponsHandler()->GetWeapon(type);
        return weapon.MaxLevel() - weapon.CurrentLevel;
    }
};

TEST_F(DebugToolsTest, OnlyThreeTapsInTheCornerOpenTheOptions) {
    StartQuietRun();
    // Three taps in the middle and two in the corner must open nothing. Only the three corner taps
    // after the pause do, and F1 then closes the options again.
    Play(R"(touch 0.5 0.5
            touch 0.5 0.5
            touch 0.5 0.5
            touch 0.01 0.01
            touch 0.01 0.01
            wait 1
            expect gone "Debug options"
            touch 0.01 0.01
            touch 0.01 0.01
            touch 0.01 0.01
            until text "Debug options" 1
            expect text "cindervale"
            expect gone "Test String Value"
            key F1
            until gone "Debug options" 1)");
}

TEST_F(DebugToolsTest, TheOptionsActOnTheRun) {
    StartQuietRun();
    const int interval = EnemyManager::Instance()->FrameIntervalEnemyMovement;
    const double health = State("player.health").AsNumber(), companionHealth = State("companion.health").AsNumber();
    // The soft currency is compared exactly and the hard one as a lower bound, so hard currency
    // owned before does not matter. The short wait lets the damage arrive before the health is
    // read.
    Play(R"(key F1
            press "EnemyMovementInterval +"
            press "Give1k2k"
            press "DamagePlayer50"
            press "DamageAICO50"
            wait 0.1
            expect state soft == 1000
            expect state hard >= 2000)");
    EXPECT_EQ(EnemyManager::Instance()->FrameIntervalEnemyMovement, interval + 1);
    EXPECT_EQ(console.Count(fmt::format("EnemyMovementInterval value changed to {}", interval + 1)), 1);
    EXPECT_EQ(State("player.health").AsNumber(), health - 50);
    EXPECT_EQ(State("companion.health").AsNumber(), companionHealth - 50);
}

TEST_F(DebugToolsTest, ThePanelPausesAndTakesOnlyNumbers) {
    DebugManager& panel = OpenPanel();
    Play("expect state paused == true");
    // Both rounds expect 7: the first sets it, and in the second the word "fast" must leave it
    // untouched.
    for (const char* text : {"7", "fast"}) {
        Enter(*panel.playerSpeedInput, text);
        Enter(*panel.cameraSizeCounterInput, text);
        EXPECT_FLOAT_EQ(PlayerManager::Instance()->PlayerMoveController->PlayerSpeed(), 7);
        EXPECT_EQ(Camera::Main()->orthographicSize, 7);
        EXPECT_EQ(panel.cameraSizeSlider->Value(), 7);
    }
    // The rejected word does not stay in the field either; it shows the value in force, with two
    // decimals.
    EXPECT_EQ(panel.cameraSizeCounterInput->Text(), "7.00");

    // Another name is stored first, so that "standard" afterwards can only come from the button.
    Preferences::Get().SetString("REMOTECONFIGNAME", "other");
    Play("tap @debug-use-variant\ntap @debug-close\nwait 0.1\nexpect state paused == false");
    EXPECT_EQ(Preferences::Get().GetString("REMOTECONFIGNAME"), "standard");
}

TEST_F(DebugToolsTest, TheEnemySpeedReachesThoseWhoAlreadyWalk) {
    DebugManager& panel = OpenPanel();
    SpawnSturdyEnemy({0, 15, 0});
    // The enemy gets its velocity only once the game runs again, hence the wait after closing the
    // panel.
    Play("tap @debug-close\nwait 0.5");
    const auto* enemy = EnemyManager::Instance()->GetActiveEnemies().at(0)->Host().Get<EnemyMovement>();
    const float speed = Length(enemy->velocity);
    // With a speed of 0 the doubled speed would be 0 too, and the last check would pass without
    // proving anything.
    ASSERT_GT(speed, 0);

    Play("press @debug\nwait 0.5");
    // Doubles the speed in force, whatever the game data set it to, so the same enemy must then
    // walk twice as fast.
    Enter(*panel.enemySpeedInput, fmt::format("{}", EnemyManager::Instance()->FollowSpeed * 2));
    Play("tap @debug-close\nwait 0.3");
    EXPECT_NEAR(Length(enemy->velocity), speed * 2, 0.01f);
}

TEST_F(DebugToolsTest, EachSwitchFlipsItsOwnSetting) {
    const DebugManager& panel = OpenPanel();
    // Reads the four settings in the same order as the switches below, so that one index means the
    // same in both arrays. Any frame rate other than 60 counts as off.
    const auto settings = [] {
        const GameManager& game = *GameManager::Instance();
        return std::array{PlayerManager::Instance()->PlayerMoveController->moveBinary,
                          Engine::Current().targetFrameRate == 60, game.AreAdvicesEnabled, game.AreBantersEnabled};
    };
    const std::array switches{panel.binaryMovementToggle, panel.higherFpsToggle, panel.EnableAdvicesToggle,
                              panel.EnableBantersToggle};
    auto expected = settings();
    for (size_t i = 0; i < switches.size(); ++i) {
        Play(fmt::format("tap @{}", switches[i]->Host().name));
        // Comparing the whole array after each tap shows that the switch changed its own setting
        // and left the other three alone.
        expected[i] = !expected[i];
        EXPECT_EQ(settings(), expected) << switches[i]->Host().name;
    }
}

TEST_F(DebugToolsTest, TheKillAllZoneClearsTheScreen) {
    OpenPanel();
    SpawnSturdyEnemy({0, 10, 0});
    // The enemy must still be alive before the stick is moved. Its end within three seconds of the
    // walk is then the work of the zone and not of merely switching it on.
    Play(R"(tap @debug-areas
            tap @debug-close
            wait 0.5
            expect state enemies == 1
            stick 1 0
            wait 1
            stick off
            until state enemies == 0 3)");
}

TEST_F(DebugToolsTest, WeaponUpgradesStopAtTheLastLevel) {
    OpenPanel();
    // This weapon is the counter-check: maxing out the other three must not change it.
    const int untouched = LevelsLeft(WeaponType::DivinesWrath);
    // The taps are repeated because one need not reach the last level, and further ones must not
    // go beyond it.
    Play("tap @debug-max-out\ntap @debug-max-out\ntap @debug-max-out");
    for (const WeaponType type : {WeaponType::PeaceMakers, WeaponType::SacredBoomStick, WeaponType::Moonshine})
        EXPECT_EQ(LevelsLeft(type), 0) << EnumName(type);
    EXPECT_EQ(LevelsLeft(WeaponType::DivinesWrath), untouched);
    // Lets the upgraded weapons work for three seconds, so that errors raised only in play are
    // caught as well.
    Play("tap @debug-close\nwait 3\nexpect state errors == 0");
}

TEST_F(DebugToolsTest, ALevelWithoutABossGetsTheBull) {
    OpenPanel();
    // The first kill finds no boss and must do no harm. The boss then called has 5000 health, and
    // killing it completes the stage.
    Play(R"(tap @debug-kill-boss
            tap @debug-boss
            tap @debug-close
            until state bossHealth == 5000 10
            wait 5
            press @debug
            press @debug-kill-boss
            press @debug-close
            until log "Stage01:Complete" 10
            expect state errors == 0)");
}

TEST_F(DebugToolsTest, TheTestModePlaysByItselfUntilSwitchedOff) {
    ShowRow();
    Play("press @debug-auto\nexpect state player.maxHealth == 100000");
    EXPECT_TRUE(Device::Get().keepsScreenAwake);

    // Earlier choices stay in the captured lines, so only a count above this one shows that the
    // test mode picked a skill by itself.
    const int choices = console.Count("PlayerSkillCount");
    DebugManager::LevelUp();
    ASSERT_TRUE(RunUntil([&] { return console.Count("PlayerSkillCount") > choices; }, 20));
    const PlayerMoveController& movement = *PlayerManager::Instance()->PlayerMoveController;
    EXPECT_TRUE(RunUntil([&] { return movement.IsMoving(); }));

    // The same button switches the mode off: the player must stop, and the screen may sleep again.
    Play("press @debug-auto");
    EXPECT_TRUE(RunUntil([&] { return !movement.IsMoving(); }));
    EXPECT_FALSE(Device::Get().keepsScreenAwake);
}

} // namespace

} // namespace Game
