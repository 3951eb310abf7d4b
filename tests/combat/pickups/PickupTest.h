#pragma once

#include "GameTest.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerService.h"
#include "combat/pickups/CollectibleController.h"
#include "combat/pickups/CollectibleManager.h"
#include "core/currency/GameRunCurrencyService.h"
#include "core/time/TimeService.h"

namespace Game {

// A run on an empty map, with no enemy due and no level within reach of a few gems.
class PickupTest : public GameTest {
protected:
    PickupTest() {
        SetWaves(R"([{"Time": 900, "Name": "Monster_Coyote", "ShapeType": "Single", "InitialCount": 1}])");
        EditDatabase("CollectiblesLevelDataArray.0.Data", "[]");
        EditDatabase("LevelingData.0.Data", R"([{"Level": 0, "XpToCollect": 1000}])");
    }

    void StartOnBareGround() {
        StartRun();
        for (CollectibleController* gem : std::vector(Pickups().ActiveCollectibles()))
            Pickups().DestroyCollectible(*gem, gem->pooledObject);
        Pickups().ResetTrackGameEvents();
        Services::Get<PlayerService>().MaxXp.Set(1000); // the first level does not come from the table
    }

    // Exactly that far to the right of the player.
    static CollectibleController& Drop(CollectibleType type, float distance,
                                       const CollectibleSpawnOptions& options = {}) {
        CollectibleController& dropped = *Pickups().SpawnCollectible(type, Beside(distance), options);
        dropped.Host().SetPosition(Beside(distance));
        return dropped;
    }

    static Vec3 Beside(float distance) { return Player().Host().Position() + Vec3(distance, 0, 0); }
    static CollectibleManager& Pickups() { return *CollectibleManager::Instance(); }
    static PlayerManager& Player() { return *PlayerManager::Instance(); }
    static bool IsPaused() { return Services::Get<TimeService>().IsPaused.Value(); }
    static int Coins() {
        auto& wallet = Services::Get<GameRunCurrencyService>();
        return ToInt(wallet.GetGameRunCurrencyAmount(CurrencyIds::SoftCurrency).Get().Amount());
    }
};

} // namespace Game
