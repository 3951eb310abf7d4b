/*
 * Copies the player's kills, health, level and distance out of the live game objects, then puts
 * them into a text in place of named placeholders. Only Now touches those objects; HealthStatus
 * and Fill work on the copy.
 */
#include "companion/tracking/PlayerSituation.h"

#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerMoveController.h"
#include "combat/characters/PlayerService.h"

namespace Game {

PlayerSituation PlayerSituation::Now() {
    PlayerManager& player = *PlayerManager::Instance();
    const auto& stats = Services::Get<PlayerService>();
    // Health becomes a percentage with its fraction kept: 45 of 200 gives 22.5, which HealthStatus
    // calls "injured".
    return {
        .enemiesKilledTotal = player.EnemiesKilledTotal().Value(),
        .healthPercent =
            static_cast<float>(stats.CurrentHealth.Value()) * 100 / static_cast<float>(stats.MaxHealth.Value()),
        .currentLevel = stats.CurrentLevel.Value(),
        .distanceMoved = player.PlayerMoveController->TotalDistance,
    };
}

std::string_view PlayerSituation::HealthStatus() const {
    constexpr std::pair<float, std::string_view> bands[] = {
        {10, "near death"}, {30, "injured"}, {60, "wounded"}, {85, "healthy"}};
    // The bounds must ascend, as the first one above the value wins. Each is exclusive: exactly 30
    // is "wounded", and 85 is "super healthy".
    for (const auto& [below, word] : bands)
        if (healthPercent < below)
            return word;
    return "super healthy";
}

std::string PlayerSituation::Fill(std::string_view text) const {
    const std::pair<std::string_view, std::string> values[] = {
        {"{enemiesKilledTotal}", std::to_string(enemiesKilledTotal)},
        {"{healthStatus}", std::string(HealthStatus())},
        {"{currentLevel}", std::to_string(currentLevel)},
        {"{distanceMoved}", std::to_string(ToInt(distanceMoved))},
    };
    std::string filled(text);
    // The search resumes behind the inserted value, so that value is not searched for the same
    // placeholder. Unknown placeholders stay as they are.
    for (const auto& [placeholder, value] : values)
        for (size_t at = 0; (at = filled.find(placeholder, at)) != std::string::npos; at += value.size())
            filled.replace(at, placeholder.size(), value);
    return filled;
}

} // namespace Game
