/*
 * Carries a run from the chosen stage to its first waves. The start runs as a task that records
 * the stage, polls frame by frame for the enemy manager, then passes on the rows held in the game
 * data. The same rows answer how long the level is, while stage counts and names come from the
 * stage manager's current setup.
 */
#include "enemies/waves/LevelManager.h"

#include "data/GameDataManager.h"
#include "enemies/EnemyManager.h"
#include "enemies/waves/LevelData.h"
#include "enemies/waves/LevelLoaderService.h"
#include "flow/GameModeHolder.h"
#include "flow/meta/StageManager.h"

namespace Game {
namespace {

const LevelData& RunLevel() {
    return GameDataManager::Instance()->GameDataInstance().LevelData;
}

} // namespace

void LevelManager::InitializeLevelManager(std::function<void()> callback, std::optional<float> resumeTime) {
    StartTask(StartLevel(std::move(callback), resumeTime));
}

Task<> LevelManager::StartLevel(std::function<void()> callback, std::optional<float> resumeTime) {
    CurrentLevel = GameModeHolder::LevelChoice;
    StageManager::Instance()->SetConfigStage(CurrentLevel);
    while (!EnemyManager::Instance()->IsInitialized())
        co_await NextFrame();
    // Made ready for whatever loads rows from elsewhere; this run's rows come with the game data.
    Services::Get<LevelLoaderService>();
    try {
        // When this throws, the callback is never reached and OnLoadFailed is raised instead.
        EnemyManager::Instance()->SetupWaves(RunLevel(), resumeTime);
        if (callback)
            callback();
    } catch (const std::exception&) {
        // The loading screen would wait for ever, and only bad game data leads here.
        Console::LogCurrentException("the start of the level");
        GameDataManager::OnLoadFailed.Invoke();
    }
}

const EnemyWave& LevelManager::GetFinalWave() const {
    // Static because the caller gets a reference, which must outlive the call even when no row is
    // later than this one.
    static const EnemyWave none;
    const EnemyWave* last = &none;
    for (const EnemyWave& row : RunLevel().Data)
        if (row.Time > last->Time)
            last = &row;
    return *last;
}

int LevelManager::GetStageCount() const {
    return static_cast<int>(StageManager::Instance()->CurrentStageSetup.value().data.size());
}

std::string LevelManager::RetrieveLevelName(int index) {
    return StageManager::Instance()->CurrentStageSetup.value().data.at(index).Name;
}

} // namespace Game
