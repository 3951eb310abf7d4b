#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "enemies/waves/EnemyWave.h"

namespace Game {

// Starts the chosen stage's level, and knows how long it is and what the stages are called.
class LevelManager : public Singleton<LevelManager> {
public:
    int CurrentLevel = 0; // the stage index

    // Fixes the stage and, once the enemy manager is ready, hands it the rows and calls back. `resumeTime` is the level
    // time of a resumed run.
    void InitializeLevelManager(std::function<void()> callback, std::optional<float> resumeTime = {});

    // The first of the latest rows, whose Time is the length of the level; an empty row when none comes after 0.
    const EnemyWave& GetFinalWave() const;
    int GetStageCount() const;
    // The id under which a stage's unlocks and records are saved.
    static std::string RetrieveLevelName(int index);

private:
    Task<> StartLevel(std::function<void()> callback, std::optional<float> resumeTime);
};

} // namespace Game
