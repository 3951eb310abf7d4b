#pragma once

#include <string>
#include <string_view>

namespace Game {

// How the player is doing, in the terms that the companion's language model is given.
struct PlayerSituation {
    int enemiesKilledTotal = 0;
    float healthPercent = 100;
    int currentLevel = 1;
    float distanceMoved = 0; // world units

    // Needs a run.
    static PlayerSituation Now();

    std::string_view HealthStatus() const;
    // The text with each {enemiesKilledTotal}, {healthStatus}, {currentLevel} and {distanceMoved} replaced by its
    // value.
    std::string Fill(std::string_view text) const;
};

} // namespace Game
