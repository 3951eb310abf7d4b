/*
 * Plays runs with a player of round numbers, 100 health and speed 10, and checks his movement,
 * health, bar, experience, death, revival, stored state and reports. Start edits the data, starts
 * the run and only then fetches the player, so a test changes its settings before calling it. From
 * there the tests act through the stick, a finger or direct calls, let time pass with Wait, and
 * read the player, the services, the bars or the console. The player, PlayerService and
 * CharacterService work on the same state: a change made through one shows in the others.
 */
#include <regex>

#include "GameTest.h"
#include "combat/characters/CharacterService.h"
#include "combat/characters/FloatingJoystick.h"
#include "combat/characters/HapticsService.h"
#include "combat/characters/HealthBar.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerMoveController.h"
#include "combat/characters/PlayerService.h"
#include "combat/characters/ScriptablePlayerConfig.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/assets/ConfigMap.h"
#include "core/save/BattleGameData.h"
#include "core/time/TimeService.h"
#include "enemies/ArenaTest.h"
#include "enemies/EnemyController.h"
#include "flow/ui/RunStates.h"
#include "flow/ui/UIGameplayRevivePopup.h"
#include "platform/audio/AudioService.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIStateService.h"
#include "support/Finger.h"

namespace Game {
namespace {

// A run with nobody to fight.
class PlayerTest : public GameTest {
protected:
    // The edits come before StartRun so that the run is built from them, and player stays empty
    // until then. The only wave is set for 900, far later than these tests play, so no enemy
    // interferes.
    void Start() {
        SetWaves(R"([{"Time": 900, "Name": "Boss_Bull", "InitialCount": 1, "ShapeType": "Single"}])");
        EditDatabase("CharacterData.0.Data.0.Health", "100");
        EditDatabase("CharacterData.0.Data.0.Speed", "10");
        StartRun();
        player = PlayerManager::Instance();
    }

    int Health() const { return player->CurrentHealth().Value(); }
    static PlayerService& Stats() { return Services::Get<PlayerService>(); }
    static AudioService& Audio() { return Engine::Get<AudioService>(); }
    static bool IsUp(UIState state) { return Services::Get<UIStateService>().IsActive(state); }

    static const HealthBar& BarOf(const ICharacter& character) {
        const std::vector<HealthBar*> bars = FindAll<HealthBar>();
        // Matches by address, so a character is found by identity however many bars are up. A
        // returned reference has no empty value for a miss, so a miss throws and fails the test at
        // once.
        const auto found = std::ranges::find(bars, &character, &HealthBar::GetBarOwner);
        if (found == bars.end())
            throw std::runtime_error("no bar follows that character");
        return **found;
    }
    static const ScriptablePlayerConfig& Config() { return *ConfigMap::playerConfig; }

    Ref<PlayerManager> player;
};

TEST_F(PlayerTest, WalksAtFullSpeedKeepsHisFacingAndStopsForAPause) {
    Start();
    player->SetExtraMoveSpeed(0.25f);
    // The stick is pushed only halfway, a length of 0.5, yet the direction comes out at length 1:
    // (-0.3, 0.4) / 0.5 = (-0.6, 0.8).
    Play("stick -0.3 0.4\nwait 0.1");
    EXPECT_LT(Distance(player->PlayerMoveController->MoveDirection(), Vec2(-0.6f, 0.8f)), 0.01f);
    const Vec2 from = player->Transform().Position2D();
    Wait(0.2f);
    // Speed 10 with a quarter extra is 12.5, so 0.2 seconds cover 2.5.
    EXPECT_NEAR(Distance(player->Transform().Position2D(), from), 2.5f, 0.25f);
    EXPECT_TRUE(player->spriteRenderer->IsPlaying("walk"));

    const Object menu;
    Services::Get<TimeService>().RequestPause(&menu);
    Wait(0.1f);
    Services::Get<TimeService>().FreePause(&menu);
    // The pause is over and nothing has let go of the stick, yet he stays idle: a pause drops the
    // push.
    Wait(0.2f);
    EXPECT_FALSE(player->PlayerMoveController->IsMoving());
    EXPECT_TRUE(player->spriteRenderer->IsPlaying("idle"));
    // Direction comes down to plain left, while FacingDirection still holds the upward part of his
    // last push.
    EXPECT_EQ(player->Direction(), Vec2(-1, 0));
    EXPECT_GT(player->FacingDirection().y, 0);
}

TEST_F(PlayerTest, AThumbOnTheHeroLeavesHimInSightAndTheKnobInHand) {
    Start();
    const Ref<FloatingJoystick> stick = FindFirst<FloatingJoystick>();
    // A finger presses in screen coordinates, so his place in the world is converted first.
    const Vec2 hero = ToVec2(Camera::Main()->WorldToScreen(player->Transform().Position()));
    Finger::Press(hero);
    Wait(0.05f);
    EXPECT_LT(stick->base->color.a, 0.5f);
    EXPECT_GT(stick->knob->color.a, stick->base->color.a);
    Finger::Lift(hero);
    // A second press, away from the hero, shows that the fading depends on where the thumb lies
    // and does not carry over.
    Finger::Press({200, 300});
    Wait(0.05f);
    EXPECT_EQ(stick->base->color.a, 1);
    EXPECT_EQ(stick->knob->color.a, 1);
    Finger::Lift({200, 300});
}

TEST_F(PlayerTest, HealthFollowsItsMaximumAndTheBarFollowsBoth) {
    Start();
    const HealthBar& bar = BarOf(*player);

    // Raising the maximum from 100 to 125 lifts his health along with it.
    player->SetMaxHealthMultiplier(1.25f);
    EXPECT_EQ(Health(), 125);
    EXPECT_FLOAT_EQ(bar.Host().Get<RectTransform>()->size.x, 125.0f / 4);
    // Lowering the maximum leaves the health alone: 125 points now stand over a maximum of 100, so
    // a heal has nothing to add and returns false.
    player->SetMaxHealthMultiplier(1);
    EXPECT_FALSE(Stats().IncreaseHealth(10, true));
    EXPECT_EQ(Health(), 125);

    player->TakeDamage(100);
    // Longer than the half second that a hit takes to show. 125 - 100 leaves 25 of 100, a quarter
    // of the bar.
    Wait(0.6f);
    EXPECT_FLOAT_EQ(bar._healthBar->fillAmount, 0.25f);
    EXPECT_GT(bar._healthBar->color.r, bar._healthBar->color.g);
    // A heal stops at the maximum: 25 + 500 gives 100.
    EXPECT_TRUE(Stats().IncreaseHealth(500, true));
    EXPECT_EQ(Health(), 100);
    // Brings him to exactly 0, which hides the bar.
    player->TakeDamage(100);
    EXPECT_FALSE(bar.Host().IsActive());
}

// However high the maximum climbs, his bar and hers keep one scale: a point of health is as wide on either.
TEST_F(PlayerTest, TheBarIsAsWideAsItsMaximumHoweverHighItClimbs) {
    Start();
    const HealthBar& bar = BarOf(*player);
    for (const float multiplier : {1.5f, 4.0f, 12.0f}) {
        player->SetMaxHealthMultiplier(multiplier);
        EXPECT_FLOAT_EQ(bar.Host().Get<RectTransform>()->size.x,
                        static_cast<float>(player->MaxHealth().Value()) / player->HealthBarScaleFactor())
            << "at a maximum of " << player->MaxHealth().Value();
    }
}

// Hit after hit, the bar still shows what is left at a glance, instead of a health that he has already lost.
TEST_F(PlayerTest, TheBarKeepsUpWithHitAfterHit) {
    Start();
    const HealthBar& bar = BarOf(*player);
    for (int hit = 1; hit <= 8; ++hit) {
        player->TakeDamage(10);
        Wait(0.1f);
        // Hits come five times faster than one takes to show, so 0.1 seconds after each the fill
        // may be off by no more than half a hit: after the third, it lies between 0.65 and 0.75.
        EXPECT_NEAR(bar._healthBar->fillAmount, 1 - 0.1f * hit, 0.05f) << "after hit " << hit;
    }
    // With the loop's last wait this makes 0.35 seconds since the last hit, by when the fill has
    // all but settled on 20 of 100.
    Wait(0.25f);
    EXPECT_NEAR(bar._healthBar->fillAmount, 0.2f, 0.005f);
}

// A hit shows over half a second, however it is eased: not at once, and not for longer.
TEST_F(PlayerTest, TheBarTakesHalfASecondToShowAHit) {
    Start();
    const HealthBar& bar = BarOf(*player);
    // Lets the bar settle at full first, so that the hit alone moves it afterwards.
    Wait(0.6f);
    ASSERT_FLOAT_EQ(bar._healthBar->fillAmount, 1);
    player->TakeDamage(50);
    // The two checks, 0.45 and 0.55 seconds after the hit, stand on either side of the half
    // second: still on the way at the first, exactly there at the second.
    Wait(0.45f);
    EXPECT_LT(bar._healthBar->fillAmount, 1) << "it has not begun";
    EXPECT_GT(bar._healthBar->fillAmount, 0.5f) << "it is there already";
    Wait(0.1f);
    EXPECT_FLOAT_EQ(bar._healthBar->fillAmount, 0.5f);
}

// Both bars come from one template and one colour map: hers differs from his only in how full and how wide her health
// makes it, and it stands over her as his stands over him.
TEST_F(PlayerTest, HerBarIsMadeAndPlacedAsHisIs) {
    Start();
    ASSERT_EQ(Services::Get<CharacterService>().Characters.Count(), 2);
    ICharacter& her = *Services::Get<CharacterService>().Characters[1];
    player->TakeDamage(50);
    // Leaves her about a fifth against his half, so the two fills differ. The multiplication comes
    // first because 4 / 5 alone is 0 in whole numbers.
    her.TakeDamage(her.MaxHealth().Value() * 4 / 5);
    Wait(0.6f);
    const Camera& camera = *Camera::Main();
    const HealthBar& his = BarOf(*player);
    const Rect hisRect = his.Host().Get<RectTransform>()->ScreenRect();
    const Vec2 hisOffset = hisRect.Center() - ToVec2(camera.WorldToScreen(player->Transform().Position()));
    // The cast gives both entries one type, without which the list would not compile.
    for (ICharacter* character : {static_cast<ICharacter*>(player.Get()), &her}) {
        const HealthBar& bar = BarOf(*character);
        const RectTransform& rect = *bar.Host().Get<RectTransform>();
        const float fraction =
            static_cast<float>(character->CurrentHealth().Value()) / static_cast<float>(character->MaxHealth().Value());
        EXPECT_EQ(bar._healthBar->color, Config().GetHealthBarColor(fraction)) << character->Transform().name;
        EXPECT_FLOAT_EQ(rect.size.x,
                        static_cast<float>(character->MaxHealth().Value()) / character->HealthBarScaleFactor());
        EXPECT_FLOAT_EQ(rect.ScreenRect().Height(), hisRect.Height()) << character->Transform().name;
        // Measured from the character's own place on the screen, so the bars compare even though
        // the two stand apart.
        const Vec2 offset =
            rect.ScreenRect().Center() - ToVec2(camera.WorldToScreen(character->Transform().Position()));
        EXPECT_NEAR(offset.x, hisOffset.x, 0.01f) << character->Transform().name;
        EXPECT_NEAR(offset.y, hisOffset.y, 0.01f) << character->Transform().name;
    }
}

// A fighter may join while the player's tuning could not be read, as a run that will not start comes up: its bar is
// bound all the same, and takes its colours once the run is ready.
TEST_F(PlayerTest, AFighterJoiningWithoutThePlayersTuningGetsItsBar) {
    // A key that the file does not know makes the whole of it unusable, so the run does not start
    // and playerConfig stays null. Start is not called here, so player is empty and must not be
    // used.
    session.EditConfig("player.json", "Unknown", Json(1));
    Play(R"(until text "game data could not be loaded")");
    ASSERT_EQ(ConfigMap::playerConfig, nullptr);
    SceneObject& stranger = Instantiate("Stranger", nullptr, [](SceneObject& body) { body.Add<Dummy>(99); });
    Services::Get<CharacterService>().AddCharacter(*stranger.Get<Dummy>(), /*isLead=*/false);
    Wait(0.6f);
    const HealthBar& bar = BarOf(*stranger.Get<Dummy>());
    EXPECT_TRUE(bar.Host().IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(bar._healthBar->fillAmount, 1);
}

TEST_F(PlayerTest, AGainRaisesOneLevelAndPausesUntilTheCardsAreUp) {
    SetAttribute("PreLevelUpVFXDuration", "0.5");
    EditDatabase("LevelingData.0.Data", R"([{"XpToCollect": 5}, {"XpToCollect": 17}])");
    Start();
    player->AddXp(3);
    EXPECT_EQ(Stats().CurrentXp.Value(), 3);
    // 3 + 50 = 53 would pay for both entries, 5 + 17 = 22, but one gain raises one level and the
    // rest is dropped, so the experience is back at 0.
    player->AddXp(50);
    EXPECT_EQ(Stats().CurrentLevel.Value(), 2);
    EXPECT_EQ(Stats().CurrentXp.Value(), 0);
    EXPECT_EQ(Stats().MaxXp.Value(), 17); // past the table's end, its last entry

    // The effect's 0.5 seconds pass although the game is paused: at 0.4 it still shows, at 0.6 the
    // cards have taken its place.
    Wait(0.4f);
    EXPECT_TRUE(Services::Get<TimeService>().IsPaused.Value());
    EXPECT_TRUE(player->_preLevelUpObject->IsActive());
    EXPECT_FALSE(IsUp(RunStates::LevelUp));
    Wait(0.2f);
    EXPECT_FALSE(player->_preLevelUpObject->IsActive());
    EXPECT_TRUE(IsUp(RunStates::LevelUp));
}

TEST_F(PlayerTest, DiesOnceAndTakesNothingUntilRevived) {
    SetAttribute("ReviveTimeTrigger", "0");
    Start();
    // The stick stays pushed after the script ends, so he would walk on if death did not stop him.
    Play("stick 1 0\nwait 0.1");
    const Vec2 fell = player->Transform().Position2D();
    // Health is not held at 0: 100 - 115 = -15. The hit and the experience that follow find him
    // dead and change nothing, or he would stand at -25 with 2 experience.
    player->TakeDamage(115);
    player->TakeDamage(10);
    player->AddXp(2);
    EXPECT_EQ(Health(), -15);
    EXPECT_EQ(Stats().CurrentXp.Value(), 0);
    EXPECT_EQ(Engine::Get<Haptics>().PlayCount(HapticPreset::Failure), 1);
    EXPECT_EQ(Audio().PlayCount("sfx/MaleDeath"), 1);
    EXPECT_TRUE(player->_deathObject->IsActive());

    ASSERT_TRUE(RunUntil([] { return IsUp(RunStates::Revive); }));
    Wait(0.1f);
    // At speed 10 the last 0.1 seconds alone would carry him 1 unit, so staying within 0.5 means
    // that he no longer walks.
    EXPECT_LT(Distance(player->Transform().Position2D(), fell), 0.5f);
    EXPECT_EQ(Audio().CurrentMusic(), "music/Silence");
    // The music follows the state just opened: the offer is silent, and a pause set over it brings
    // the menu's music.
    Services::Get<UIStateService>().SetState(RunStates::Pause, true);
    Wait(0.1f);
    EXPECT_EQ(Audio().CurrentMusic(), "music/RunMenu");

    Services::Get<CharacterService>().Revive();
    // He is back at the full 100 and can be hurt again, so one point leaves 99.
    player->TakeDamage(1);
    EXPECT_EQ(Health(), 99);
    EXPECT_TRUE(player->spriteRenderer->IsActiveAndEnabled());
}

// His experience and his death are heard; a hurt, a heal, a level, the offer's countdown and a revival are not, and the
// countdown only writes its seconds.
TEST_F(PlayerTest, IsHeardOnlyGainingExperienceAndDying) {
    SetAttribute("ReviveTimeTrigger", "0");
    Start();
    player->TakeDamage(10);
    player->IncreaseHealth(5, /*showNumber=*/true);
    player->AddXp(1000);
    Wait(2);
    player->TakeDamage(1000);
    ASSERT_TRUE(RunUntil([] { return IsUp(RunStates::Revive); }));
    Wait(0.1f);
    EXPECT_EQ(FindFirst<UIGameplayRevivePopup>()->countdownText->Host().LocalScale(), Vec2(1));
    Services::Get<CharacterService>().Revive();
    Wait(0.5f);

    EXPECT_EQ(Audio().PlayCount("sfx/Experience"), 1);
    EXPECT_EQ(Audio().PlayCount("sfx/MaleDeath"), 1);
    for (const char* silent : {"sfx/PlayerHurt", "sfx/Heal", "sfx/LevelUp", "sfx/Countdown", "sfx/Revive"})
        EXPECT_EQ(Audio().PlayCount(silent), 0) << silent;
}

TEST_F(PlayerTest, AStoredRunRestoresWeaponsAndDeathByPosition) {
    Start();
    auto& characters = Services::Get<CharacterService>();
    std::vector<CharacterBattleGameData> records = characters.GetCharacterData();
    // Only the first record is kept, and its Id is set to 77 below: records are matched to
    // characters by their place in the list, not by Id, and his is the first.
    records.resize(1);
    records[0] = {.Id = 77, .Position = {3, 4, 0}, .Health = 30, .MaxHealth = 140, .IsDead = true, .WeaponsData = {}};
    const int lastLevel = player->WeaponsHandler()->GetWeapon(WeaponType::PeaceMakers)->MaxLevel();
    records[0].WeaponsData = {{WeaponStatus::Normal, lastLevel, WeaponType::PeaceMakers, true}};
    EXPECT_FALSE(player->HasWeaponsMax({WeaponType::PeaceMakers}));

    characters.SetCharacterData(records);
    EXPECT_TRUE(player->HasWeaponsMax({WeaponType::PeaceMakers}));
    // HasWeaponsAny says no while HasWeaponsMax says yes to the same PeaceMakers, so neither can
    // stand in for the other.
    EXPECT_FALSE(player->HasWeaponsAny({WeaponType::PeaceMakers, WeaponType::BullWhip}));
    EXPECT_EQ(player->Transform().Position2D(), Vec2(3, 4));
    // A stored death takes the whole maximum off the stored health: 30 - 140 = -110.
    EXPECT_EQ(Health(), 30 - 140);
    EXPECT_TRUE(player->PlayerIsDeath());
}

// A stored run sets the maximum plainly, as it sets the health: the bar keeps the width that the run's start gave it
// until the maximum is worked out again, by a max-health item or a level, and shows the health against the maximum.
TEST_F(PlayerTest, AStoredMaximumLeavesTheBarsWidthUntilItIsWorkedOutAgain) {
    Start();
    const HealthBar& bar = BarOf(*player);
    auto& characters = Services::Get<CharacterService>();
    std::vector<CharacterBattleGameData> records = characters.GetCharacterData();
    records.resize(1);
    records[0].MaxHealth = 140;
    records[0].Health = 70;
    characters.SetCharacterData(records);
    // Gives the fill time to settle at 70 of 140. Against the start's maximum of 100 it would show
    // 0.7.
    Wait(0.6f);
    EXPECT_FLOAT_EQ(bar.Host().Get<RectTransform>()->size.x, 100.0f / 4);
    EXPECT_FLOAT_EQ(bar._healthBar->fillAmount, 0.5f);
    // 100 times 1.4 is the same 140, but this path also sets the width, 35 instead of 25.
    player->SetMaxHealthMultiplier(1.4f);
    EXPECT_FLOAT_EQ(bar.Host().Get<RectTransform>()->size.x, 140.0f / 4);
}

TEST_F(PlayerTest, TheTeleportMovesHimAndClearsUp) {
    Start();
    const Vec3 from = player->Transform().Position();
    player->SetupTeleport();
    EXPECT_TRUE(FindByName("TeleportPlayerTarget"));
    Wait(2);
    // Only that he has moved is checked, not where to.
    EXPECT_NE(player->Transform().Position(), from);
    EXPECT_EQ(player->spriteRenderer->color.a, 1);
    EXPECT_FALSE(FindByName("TeleportPlayerBase") || FindByName("TeleportPlayerTarget"));
}

TEST_F(PlayerTest, KillSharesAreReportedAsPercentages) {
    Start();
    EnemyController enemy;
    // 40 kills by him and 10 by AICO make 80 and 20 per cent of the 50.
    for (int kill = 0; kill < 50; ++kill)
        player->CountEnemyDeath(enemy, kill < 40 ? DamageType::WeaponPlayer : DamageType::WeaponAICO, {});
    player->TrackGameEvents();
    // This total holds his own kills, not all 50.
    EXPECT_EQ(player->EnemiesKilledTotal().Value(), 40);
    // The [^l] asks for a character other than l before the name, so a longer name with an l in
    // that place does not pass for this one.
    EXPECT_THAT(console.lines, testing::Contains(testing::ContainsRegex("[^l]EnemyKilledByPlayer.*80")));
    EXPECT_THAT(console.lines, testing::Contains(testing::ContainsRegex("[^l]EnemyKilledByAICO.*20")));
}

TEST_F(PlayerTest, EachTenthOfHealthIsReportedOnceInARunAndOneInAFrame) {
    Start();
    // Reads the tenths back from all console lines so far, in the order they were written, so each
    // check below sees the whole history and would catch a repeat.
    const auto reported = [this] {
        std::vector<int> tenths;
        const std::regex report(R"(:PlayerHP(\d+):Time)");
        for (const std::string& line : console.lines)
            if (std::smatch match; std::regex_search(line, match, report))
                tenths.push_back(std::stoi(match[1]));
        return tenths;
    };
    constexpr float frame = 1.0f / 60;

    // 90 % of 15 is 13 in whole points.
    Stats().MaxHealth.Set(15);
    // One point above the mark, so nothing is reported yet.
    Stats().CurrentHealth.Set(14);
    Wait(0.1f);
    EXPECT_TRUE(reported().empty());
    Stats().CurrentHealth.Set(13);
    Wait(frame);
    EXPECT_EQ(reported(), std::vector{90});

    Stats().MaxHealth.Set(100);
    Stats().CurrentHealth.Set(45);
    // 45 of 100 passes four marks at once, 80 to 50. Each frame reports one, so two frames bring
    // 80 and 70 and the later wait brings the rest; 40 is not reached.
    Wait(2 * frame);
    EXPECT_EQ(reported(), (std::vector{90, 80, 70}));
    Wait(0.5f);
    EXPECT_EQ(reported(), (std::vector{90, 80, 70, 60, 50}));

    player->TakeDamage(45);
    Wait(0.5f);
    EXPECT_EQ(reported(), (std::vector{90, 80, 70, 60, 50, 40, 30, 20, 10, 0}));
    Services::Get<CharacterService>().Revive();
    // Falls from 100 to 5 and passes 90 to 10 again, but a revival does not start the marks anew:
    // the run keeps its ten reports.
    player->TakeDamage(95);
    Wait(0.5f);
    EXPECT_EQ(reported().size(), 10u);
}

} // namespace
} // namespace Game
