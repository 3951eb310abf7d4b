#pragma once

namespace Game {

// What a run has put on the ground and taken from it, for analytics.
struct CollectibleCounters {
    int NumGemSpawned = 0, NumHealthSpawned = 0, NumChestSpawned = 0, NumPowerUpSpawned = 0;
    int BlueGemPickedUp = 0, GreenGemPickedUp = 0, RedGemPickedUp = 0;
    int HealthPickedUp = 0, CoinPickedUp = 0, PowerUpPickedUp = 0, CratePickedUp = 0, ChestPickedUp = 0;

    void Report() const;
};

} // namespace Game
