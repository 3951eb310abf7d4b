/*
 * Drives upgrades from both ends: through UpgradeService directly, and through the level-up and
 * chest screens with scripted taps. A usual test starts a run, brings the weapons to a known
 * state, causes a level-up or drops a chest, taps through the screen and compares LevelsHeld or
 * LevelOf with the count from before. Database edits and the attribute that skips the tutorial
 * come before StartOnBareGround, so that the run starts with them. Checks that the game is not
 * paused, or that the pause button can be tapped, show that a screen has closed behind itself.
 */
#include "combat/characters/CharacterService.h"
#include "combat/characters/PlayerService.h"
#include "combat/pickups/PickupTest.h"
#include "combat/upgrades/UIUpgradeContainer.h"
#include "combat/upgrades/UpgradeService.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/WeaponsHandler.h"
#include "flow/meta/TutorialService.h"
#include "flow/ui/BaseUI.h"
#include "flow/ui/UIManager.h"
#include "platform/audio/AudioService.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiParticles.h"
#include "playtest/Eyes.h"

namespace Game {

class UpgradeTest : public PickupTest {
protected:
    static UpgradeService& Upgrades() { return Services::Get<UpgradeService>(); }
    static WeaponsHandler& Arms() { return *Player().WeaponsHandler(); }
    static int LevelOf(WeaponType kind) { return Arms().FindWeapon(kind)->CurrentLevel; }

    // Sums over all weapons of a handler, those at level 0 included, so one upgrade shows as one
    // more whichever weapon took it.
    static int LevelsHeld(const WeaponsHandler& arms = Arms()) {
        int levels = 0;
        for (const auto& [kind, weapon] : arms.Weapons)
            levels += weapon->CurrentLevel;
        return levels;
    }

    // Counts the levels itself and reads the weapon's level just once, so it relies on each
    // DoUpgrade giving exactly one. A weapon at level 1 of 5 with shortOfMost 2 is upgraded twice
    // and ends at 3; one that is already there is left alone.
    static void Raise(WeaponType kind, int shortOfMost = 0) {
        for (int level = LevelOf(kind); level < Arms().FindWeapon(kind)->MaxLevel() - shortOfMost; ++level)
            Upgrades().DoUpgrade(kind, Arms());
    }

    // Leaves the first evolution as the only thing that the player's own weapons can still become.
    static ItemWeapon QualifyForEvolution() {
        // A weapon whose next level has a higher unlockLevel than the player's level is not
        // offered, so the level is raised before anything is drawn.
        Services::Get<PlayerService>().CurrentLevel.Set(50);
        const ItemWeapon evolution = WeaponManager::Instance()->evolutionRequirements.front();
        // The braced list holds copies of the three lists, so weapons that Raise equips on the way
        // do not disturb the loop. With the equipped weapons at their top, they no longer compete
        // with the evolution for a place.
        for (const auto& kinds : {Arms().GetEquippedWeapons(), evolution.requiresMax, evolution.requiresAny})
            for (const WeaponType kind : kinds)
                Raise(kind);
        return evolution;
    }

    void LevelUp() {
        // The fixture sets both the first level and the table to 1000 XP, so this is one level
        // exactly. The wait then gives the screen time to come up before a test taps on it.
        Player().AddXp(1000);
        Wait(2.5f);
    }

    // A failed ASSERT here leaves only this helper and not the test that called it, which goes on
    // with its own checks.
    void ClickThroughChest(bool skips) {
        // Waiting for the button, rather than for a fixed time, lets the helper serve a chest that
        // opens only after another has closed.
        ASSERT_TRUE(RunUntil([] { return Playtest::CanTap("@chest-skip"); }));
        if (skips)
            Play("tap @chest-skip\nwait 0.3\ntap @chest-skip");
        ASSERT_TRUE(RunUntil([] { return Playtest::CanTap("@chest-open"); }));
        Play("wait 0.6\ntap @chest-open\nwait 0.7\ntap @chest-open");
    }
};

TEST_F(UpgradeTest, AChestStopsAtTheLastLevelAndFillsUpInTurn) {
    StartOnBareGround();
    Services::Get<PlayerService>().CurrentLevel.Set(50);
    const std::vector<WeaponType> owned = Arms().GetEquippedWeapons();
    // The first weapon keeps two levels to gain and the others none. Of the four items asked for,
    // two are therefore those levels, in order, and the rest are fillers; a third level for it
    // would go past its top.
    for (const WeaponType kind : owned)
        Raise(kind, kind == owned[0] ? 2 : 0);
    EXPECT_EQ(Upgrades().GetRandomWeaponTypesForChest(4, Arms()),
              (std::vector{owned[0], owned[0], WeaponType::ExtraCoins, WeaponType::FloorBurger}));
}

TEST_F(UpgradeTest, ALevelUpOffersDistinctUnlockedKinds) {
    StartOnBareGround();
    for (const WeaponType kind : EnumValues<WeaponType>()) {
        // Forty is more than there are kinds, so the draw returns all that is on offer and not a
        // random part of it. Counting a kind in it then shows both a missing one and a double one.
        const auto drawn = Upgrades().GetRandomUniqueWeaponTypes(40, Arms());
        const Weapon* weapon = Arms().FindWeapon(kind);
        if (!weapon || UpgradeService::IsFiller(kind))
            continue;
        // The levels are stored from index 0, so the index CurrentLevel is the row of the next
        // level: a weapon at level 1 is judged by levels[1]. A kind with a requirement is an
        // evolution and stays closed at the start.
        const bool isOpen = !WeaponManager::Instance()->FindRequirement(kind) &&
                            weapon->Data->levels.at(weapon->CurrentLevel).unlockLevel <= 1;
        EXPECT_EQ(std::ranges::count(drawn, kind), isOpen ? 1 : 0) << EnumName(kind);
    }
}

TEST_F(UpgradeTest, TheTutorialLocksTheScreenUntilItIsTappedThrough) {
    StartOnBareGround();
    const int before = LevelsHeld();
    LevelUp();
    // The tutorial holds the confirm button back until the character and then the tutorial itself
    // have been tapped. At the second level-up it no longer appears, and the same button works
    // straight away.
    EXPECT_FALSE(Playtest::CanTap("@confirm"));
    Play("tap @character-0\nwait 0.1\ntap @tutorial\nwait 0.1\ntap @confirm\nwait 0.1");
    EXPECT_EQ(LevelsHeld(), before + 1);
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(Services::Get<TutorialService>().HasPlayedTutorial(TutorialStep::HOW_TO_UPGRADE));

    LevelUp();
    EXPECT_FALSE(Playtest::CanTap("@tutorial"));
    Play("tap @character-0\ntap @card-2\ntap @confirm");
    EXPECT_EQ(LevelsHeld(), before + 2);
    EXPECT_EQ(State("errors").Dump(), "0");
}

TEST_F(UpgradeTest, TheTabsTakeTurnsAndOnlyTheSelectedCharacterGains) {
    SetAttribute("SkipUpgradeTutorial", "true");
    StartOnBareGround();
    ICharacter& companion = *Services::Get<CharacterService>().Characters[1];
    // Returns the levels gained by the player and by the companion in one level-up. Both are
    // counted before LevelUp, so each call stands on its own.
    const auto gainsOf = [&](std::string_view taps) {
        const int his = LevelsHeld(), hers = LevelsHeld(*companion.WeaponsHandler());
        LevelUp();
        Play(taps);
        return std::pair(LevelsHeld() - his, LevelsHeld(*companion.WeaponsHandler()) - hers);
    };
    EXPECT_EQ(gainsOf("tap @confirm"), std::pair(1, 0));
    EXPECT_EQ(gainsOf("tap @confirm"), std::pair(0, 1));
    // This would be the player's turn again, but the tap on the other tab sends the card to the
    // companion.
    EXPECT_EQ(gainsOf("tap @character-1\ntap @card-1\ntap @confirm"), std::pair(0, 1));

    // It would be her turn.
    companion.TakeDamage(companion.MaxHealth().Value());
    EXPECT_EQ(gainsOf("tap @confirm"), std::pair(1, 0));
    EXPECT_EQ(State("errors").Dump(), "0");
}

TEST_F(UpgradeTest, TwoLevelsEarnedInOneFrameGiveTwoCards) {
    SetAttribute("SkipUpgradeTutorial", "true");
    StartOnBareGround();
    const WeaponsHandler& hers = *Services::Get<CharacterService>().Characters[1]->WeaponsHandler();
    // Turns alternate between the two characters, so the second card may go to the companion and
    // only the sum of both is certain.
    const int before = LevelsHeld() + LevelsHeld(hers);
    Player().AddXp(1000); // two gems taken in the same frame
    Player().AddXp(1000);
    Wait(2.5f);
    Play("tap @confirm\npress @confirm\nwait 0.5");
    EXPECT_EQ(LevelsHeld() + LevelsHeld(hers), before + 2);
    // Nothing may remain owed, or the screen would have closed with a level still to be given.
    EXPECT_EQ(Player().LevelUpsOwed(), 0);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(State("errors").Dump(), "0");
}

TEST_F(UpgradeTest, TheTappedCardEvolvesAWeapon) {
    SetAttribute("SkipUpgradeTutorial", "true");
    StartOnBareGround();
    const ItemWeapon evolution = QualifyForEvolution();
    // With nothing else on offer, the evolution is the first card.
    std::erase_if(Arms().Weapons, [&](const auto& entry) {
        // Erases what has not been taken yet, except the evolution and the fillers. Weapons
        // already at their top need no erasing, as they are not offered any more.
        return entry.second->CurrentLevel == 0 && entry.first != evolution.type &&
               !UpgradeService::IsFiller(entry.first);
    });
    LevelUp();
    // Another card is tapped first, to show that the last tap before the confirmation decides.
    Play("tap @card-1\ntap @card-0\ntap @confirm");
    EXPECT_EQ(LevelOf(evolution.type), 1);
    EXPECT_EQ(Arms().FindWeapon(evolution.requiresMax[0])->Status, WeaponStatus::Evolution);
}

TEST_F(UpgradeTest, ACardLightsTheStarsUpToTheLevelThatItGives) {
    SetAttribute("SkipUpgradeTutorial", "true");
    StartOnBareGround();
    Upgrades().DoUpgrade(WeaponType::PeaceMakers, Arms());
    LevelUp();
    const WeaponData& guns = *Arms().FindWeapon(WeaponType::PeaceMakers)->Data;
    const WeaponData& burger = *Arms().FindWeapon(WeaponType::FloorBurger)->Data;
    // The star patterns below are written by hand for five levels, which leaves the sixth slot of
    // the card hidden.
    ASSERT_EQ(guns.levels.size(), 5u);
    // The level-up was needed only to bring a card into the scene; from here on the test fills it
    // directly.
    UIUpgradeContainer& card = *FindAll<UIUpgradeContainer>().front();
    // A blank for each hidden slot, + for the blinking star, * for each lit one and . for the unlit.
    const auto stars = [&card] {
        std::string marks;
        // The order of the questions matters: a slot under a hidden parent counts as hidden
        // whatever its stars do, and a blinking star is reported before a lit one.
        for (std::size_t i = 0; i < card._levelStars.size(); ++i)
            marks += !card._levelStars[i]->Host().Parent()->IsActive() ? ' '
                     : card._levelStarsBlinking[i]->Host().IsActive()  ? '+'
                     : card._levelStars[i]->Host().IsActive()          ? '*'
                                                                       : '.';
        return marks;
    };

    // Levels count from 1 here, so level 3 is described by levels[2] and shows two lit stars with
    // the third blinking. Level 6 is past the top of five: all stars are lit, and the card has no
    // text and cannot be chosen.
    const struct {
        const WeaponData& data;
        WeaponType kind;
        int level;
        std::string stars, description;
        bool isSelectable;
    } cases[]{
        {guns, WeaponType::PeaceMakers, 3, "**+.. ", guns.levels[2].description, true},
        {guns, WeaponType::PeaceMakers, 6, "***** ", "", false},
        {burger, WeaponType::FloorBurger, 1, "      ", burger.levels[0].description, true},
    };
    for (const auto& [data, kind, level, expected, description, isSelectable] : cases) {
        card.ShowWeaponData(data, level, kind, {}, Arms());
        EXPECT_EQ(stars(), expected) << EnumName(kind) << " " << level;
        EXPECT_EQ(card._description->Text(), description);
        EXPECT_EQ(card.IsSelectionable(), isSelectable);
        EXPECT_EQ(card._noMoreLevelImage->Host().IsActive(), !isSelectable);
    }
}

TEST_F(UpgradeTest, AChestEvolvesAWeapon) {
    StartOnBareGround();
    const ItemWeapon evolution = QualifyForEvolution();
    Drop(CollectibleType::Chest, 1, {.chestType = ChestType::Bronze});
    ClickThroughChest(/*skips=*/false);
    EXPECT_EQ(LevelOf(evolution.type), 1);
}

// The chest's screen shows its wheel and its cards without a sound or a particle of its own: only its taps are heard.
TEST_F(UpgradeTest, AChestOpensInSilenceButForItsTaps) {
    StartOnBareGround();
    const ItemWeapon evolution = QualifyForEvolution();
    Drop(CollectibleType::Chest, 1, {.chestType = ChestType::Silver});
    ClickThroughChest(/*skips=*/false);
    // A silver chest gives two items, so the evolution may have gone beyond its first level.
    EXPECT_GE(LevelOf(evolution.type), 1);
    const AudioService& audio = Engine::Get<AudioService>();
    EXPECT_GT(audio.PlayCount("sfx/Button"), 0);
    for (const char* silent :
         {"sfx/Chest", "sfx/WheelTick", "sfx/Reward", "sfx/Coin", "sfx/PowerUp", "sfx/Panel", "sfx/Evolution"})
        EXPECT_EQ(audio.PlayCount(silent), 0) << silent;
    EXPECT_FALSE(UIManager::Instance()->chestUI->Host().GetInChildren<UiParticles>());
}

TEST_F(UpgradeTest, TwoChestsTouchedTogetherOpenInTurnAndPayOnce) {
    StartOnBareGround();
    Services::Get<PlayerService>().CurrentLevel.Set(50);
    // One chest lies on each side within reach, so both are touched before either has been opened.
    Drop(CollectibleType::Chest, 1, {.chestType = ChestType::Silver});
    Drop(CollectibleType::Chest, -1, {.chestType = ChestType::Silver});
    for (const bool skips : {true, false}) {
        // Counted anew for each chest, so that a chest paying twice, or not at all, cannot be
        // evened out by the other.
        const int levels = LevelsHeld(), coins = Coins();
        ClickThroughChest(skips);
        EXPECT_EQ(LevelsHeld(), levels + 2);
        EXPECT_GE(Coins() - coins, 50);
        EXPECT_LE(Coins() - coins, 150);
    }
    Wait(1);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Pickups().Counters.ChestPickedUp, 2);
    EXPECT_TRUE(Playtest::CanTap("@pause"));
}

TEST_F(UpgradeTest, ASkipAfterTheCountPaysNoMoreCoins) {
    StartOnBareGround();
    Drop(CollectibleType::Chest, 1, {.chestType = ChestType::Bronze});
    // Waits until the coins are paid, while the screen still shows its skip button. A skip that
    // paid on its own account would change the sum compared below.
    ASSERT_TRUE(RunUntil([] { return Coins() > 0; }));
    const int paid = Coins();
    Play("tap @chest-skip\nwait 3");
    EXPECT_EQ(Coins(), paid);
}

// Damaged data may leave a chest with nothing to show: it pays its coins, closes and lets play go on.
TEST_F(UpgradeTest, AChestWithoutItemsClosesAndPays) {
    // Without these rows there are not even fillers to draw, so the chest has an empty list to
    // show.
    EditDatabase("AbilitiesData.0.data", "[]");
    StartOnBareGround();
    Drop(CollectibleType::Chest, 1, {.chestType = ChestType::Bronze});
    ASSERT_TRUE(RunUntil([] { return Coins() > 0; }));
    Wait(1);
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(Playtest::CanTap("@pause"));
}

} // namespace Game
