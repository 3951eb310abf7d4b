/*
 * Sends the totals of a run to analytics as design events, one for each row of a table.
 */
#include "combat/pickups/CollectibleCounters.h"

#include "services/analytics/AnalyticsService.h"

namespace Game {

void CollectibleCounters::Report() const {
    // Gems collected is a sum: 10 blue, 4 green and 1 red give 15. Zeros are sent too, and nothing
    // is reset here.
    const std::pair<const char*, int> events[] = {
        {"GemsDropped", NumGemSpawned},         {"GemsCollected", BlueGemPickedUp + GreenGemPickedUp + RedGemPickedUp},
        {"HealthSpawned", NumHealthSpawned},    {"ChestSpawned", NumChestSpawned},
        {"PowerUpSpawned", NumPowerUpSpawned},  {"BlueGemPickedUp", BlueGemPickedUp},
        {"GreenGemPickedUp", GreenGemPickedUp}, {"RedGemPickedUp", RedGemPickedUp},
        {"HealthPickedUp", HealthPickedUp},     {"CoinPickedUp", CoinPickedUp},
        {"PowerUpPickedUp", PowerUpPickedUp},   {"CratePickedUp", CratePickedUp},
        {"ChestPickedUp", ChestPickedUp},
    };
    for (const auto& [name, count] : events)
        Services::Get<AnalyticsService>().TrackDesignEvent(name, static_cast<float>(count));
}

} // namespace Game
