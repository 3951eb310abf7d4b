/*
 * Plays short runs on bare ground and checks what becomes of dropped gems, coins, crates and
 * power-ups. The run tests begin with StartOnBareGround, which destroys the collectibles lying
 * about and resets the counters, so that later counts belong to the test alone. Drop then puts an
 * item at an exact distance from the player, Wait lets the game act on it, and the outcome is read
 * from the counters, the list of active collectibles, the XP and the coins. The last test needs no
 * run, as it feeds a spiral with its own map.
 */
#include "combat/characters/PlayerService.h"
#include "combat/pickups/PickupTest.h"
#include "combat/pickups/PlacementSpiral.h"
#include "combat/pickups/ScriptableCollectiblesConfig.h"
#include "platform/audio/AudioService.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

TEST_F(PickupTest, OnlyGemsFollowTheMagnetsReach) {
    StartOnBareGround();
    // The range of 5 takes in the blue gem at 4 and leaves out the green one at -7. The coin at 4
    // lies within it too but stays, and the coin at 1 is close enough to be touched, so two
    // objects remain.
    Player().MagnetRange(5);
    const int value = Drop(CollectibleType::BlueGem, 4).Value();
    Drop(CollectibleType::GreenGem, -7);
    Drop(CollectibleType::Coin, 4);
    Drop(CollectibleType::Coin, 1);
    Wait(1);
    EXPECT_EQ(Services::Get<PlayerService>().CurrentXp.Value(), value);
    EXPECT_EQ(Coins(), CollectibleManager::GetCollectibleValue(CollectibleType::Coin));
    EXPECT_EQ(Pickups().ActiveCollectibles().size(), 2u);
}

TEST_F(PickupTest, AMagnetDrawsGemsDroppedWhileItLastsToAWalkingPlayer) {
    StartOnBareGround();
    Drop(CollectibleType::PowerUp, 1, {.powerUpType = PowerUpType::Magnet});
    // The stick is never released, so the player keeps walking through both drops. The gem dropped
    // after 2 seconds is still drawn from 20 away; the one dropped 3 seconds later is not.
    Play("wait 2\nstick 0 1");
    Drop(CollectibleType::GreenGem, 20);
    Wait(3);
    EXPECT_EQ(Pickups().Counters.GreenGemPickedUp, 1);
    Drop(CollectibleType::GreenGem, 20);
    Wait(3);
    EXPECT_EQ(Pickups().Counters.GreenGemPickedUp, 1);
}

TEST_F(PickupTest, ACrateOpensOnceAndComesBackWhole) {
    StartOnBareGround();
    // The crate stands on the player and opens at once. After half a second just its four coins
    // are active, as the crate itself has left the list.
    const CollectibleController* first = Pickups().SpawnCrate(Beside(0), CollectibleType::Coin, 4);
    Wait(0.5f);
    EXPECT_EQ(Pickups().ActiveCollectibles().size(), 4u);
    Wait(2);
    EXPECT_EQ(Pickups().Counters.CratePickedUp, 1);
    EXPECT_EQ(Pickups().Counters.CoinPickedUp, 4);

    // At 30 away the second crate stays shut until it is moved. It has to be the same pooled
    // object as the first, or the checks of its closed look and full alpha would say nothing about
    // reuse.
    CollectibleController* again = Pickups().SpawnCrate(Beside(30), CollectibleType::Health, 10);
    ASSERT_EQ(again, first);
    Wait(0.1f);
    const SpriteRenderer& look = *again->Host().GetInChildren<SpriteRenderer>();
    EXPECT_TRUE(look.IsPlaying("closed"));
    EXPECT_EQ(look.color.a, 1);
    again->Host().SetPosition(Beside(0));
    Wait(1);
    EXPECT_EQ(Pickups().Counters.HealthPickedUp, 1);
}

// Of all that is picked up, only gems and coins are heard: no crate, power-up or blast.
TEST_F(PickupTest, OnlyGemsAndCoinsAreHeard) {
    StartOnBareGround();
    Pickups().SpawnCrate(Beside(0), CollectibleType::Coin, 2);
    Drop(CollectibleType::PowerUp, 1, {.powerUpType = PowerUpType::Magnet});
    Drop(CollectibleType::PowerUp, -1, {.powerUpType = PowerUpType::KillAll});
    Drop(CollectibleType::GreenGem, 4);
    Wait(4);
    // The silence checked below means something only if both power-ups were really taken.
    ASSERT_EQ(Pickups().Counters.PowerUpPickedUp, 2);
    const AudioService& audio = Engine::Get<AudioService>();
    EXPECT_GT(audio.PlayCount("sfx/Coin"), 0);
    EXPECT_GT(audio.PlayCount("sfx/GreenGem"), 0);
    for (const char* silent : {"sfx/Crate", "sfx/PowerUp", "sfx/Magnet", "sfx/Explosion"})
        EXPECT_EQ(audio.PlayCount(silent), 0) << silent;
}

TEST_F(PickupTest, ACrateOfAbsurdlyManyCoinsGivesAHandful) {
    StartOnBareGround();
    // This is the largest int, and the crate still gives no more than 200 coins.
    Pickups().SpawnCrate(Beside(0), CollectibleType::Coin, 2147483647);
    Wait(0.5f);
    EXPECT_EQ(Pickups().ActiveCollectibles().size(), 200u);
}

TEST_F(PickupTest, DropsOnFullGroundFeedOneRedGem) {
    StartOnBareGround();
    CollectibleManager::CollectiblesConfig().MaximumGemCount = 5;
    CollectibleManager::CollectiblesConfig().GemDropRate = 100;
    // Five drops fill the ground, the sixth becomes the red gem, and the other 20 each add at
    // least 1 to its value. All lie 30 away, so none is picked up meanwhile.
    for (int kill = 0; kill < 26; ++kill)
        Pickups().SpawnGemCollectible(Beside(30), GemDropRateType::Value);
    ASSERT_EQ(Pickups().ActiveCollectibles().size(), 6u);
    // The red gem was spawned last, so it is at the back of the list. Its value is read before it
    // is grabbed, because the XP gained must equal all that it has gathered.
    CollectibleController& red = *Pickups().ActiveCollectibles().back();
    const int value = red.Value();
    EXPECT_GE(value, CollectibleManager::GetCollectibleValue(CollectibleType::RedGem) + 20);

    red.GrabWithMagnet();
    ASSERT_TRUE(RunUntil([] { return !Pickups().IsRedGemSpawned(); }));
    EXPECT_EQ(Services::Get<PlayerService>().CurrentXp.Value(), value);
}

TEST(PlacementSpiralTest, StartsAtTheThirteenthMoveAndGivesUpOnAFullMap) {
    const Rect map{{-9, -9}, {9, 9}};
    PlacementSpiral spiral({}, 2, 1000, [map](Vec2 place) { return map.Contains(place); });
    // The limit of 100 turns makes a spiral that never gives up fail the test instead of hanging
    // it.
    for (int turn = 0; turn < 100 && !spiral.IsHopeless(); ++turn)
        spiral.AddSpiralPositions();
    EXPECT_TRUE(spiral.IsHopeless());
    ASSERT_GT(spiral.Positions().size(), 20u);
    EXPECT_TRUE(Rect::Around({4, 2}, {2, 2}).Contains(spiral.Positions().front()));
}

} // namespace Game
