// The part of GameDataManager that hands a freshly read database to the game scene's managers.
#include "data/GameDataManager.h"

#include "companion/CompanionManager.h"
#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "data/GameDataLoader.h"
#include "data/Tables.h"
#include "data/loaders/GameCharacterLoaderService.h"
#include "enemies/EnemyManager.h"
#include "enemies/world/MapManager.h"
#include "enemies/world/ScriptableLevelConfig.h"
#include "flow/GameModeHolder.h"
#include "flow/InitializationManager.h"
#include "flow/meta/StageManager.h"

namespace Game {

void GameDataManager::InitializeGameDataManager(Owner owner, std::function<void()> onSuccess) {
    Platform::StartTask(owner, Load(std::move(onSuccess)));
}

// The callback is taken by value because the task outlives the call that starts it, and must own
// the callback across its waits.
Task<> GameDataManager::Load(std::function<void()> onSuccess) {
    OrrowinLogger::Log("[GameFlow] InitializeGameDataManager started...");
    try {
        // Checks once a frame, and the database name is read only after the wait is over.
        while (!InitializationManager::Instance()->IsInitialized)
            co_await NextFrame();
        // This does not throw when both sources fail. With no earlier document to fall back on,
        // the failure first shows in LoadLevelData, by which time the map is already placed.
        co_await GameDataLoader().LoadGameDataAsync(GameDataFirebaseJSON);
        // Replacing the instance ends the previous run's data, so references into it must be gone
        // by now. If a later step throws, the new one stays partly filled.
        _gameDataInstance = std::make_unique<Game::GameDataInstance>();
        if (!onSuccess)
            throw std::invalid_argument("onSuccess is empty");
        BuildRunData();
    } catch (const std::exception& error) {
        Console::LogError(fmt::format("[GameDataLoader] The game data could not be loaded: {}", error.what()));
        OnLoadFailed.Invoke();
        co_return;
    }
    // Called outside the try, so an exception from the callback is not reported as a failed load.
    onSuccess();
}

// The order matters: the stage setup comes before the map and level lookups that go through
// StageManager, and LoadGameParameters before the attribute reads at the end.
void GameDataManager::BuildRunData() {
    const int stage = GameModeHolder::LevelChoice;
    LoadStageSetup();
    LoadMap();

    Game::GameDataInstance& run = *_gameDataInstance;
    run.LevelData = LoadLevelData(StageManager::Instance()->GetLevelData(stage));
    run.WeaponDataMap = LoadWeaponsData();
    run.GameRenderSettings = LoadRenderingData(stage);
    LoadCharacterParams();
    LoadGameParameters();
    run.LevelingData = LoadLevelingData();
    run.CollectiblesConfig = LoadCollectiblesConfigData();
    run.CollectiblesInLevelData = LoadCollectiblesLevelData();

    // A missing key resets the field to its empty value, but text that is not an int throws for
    // DoOpenAICOChat and so ends the whole load.
    TryGetGameAttributeSlow("DiscordServerURL", DiscordServerURL);
    TryGetGameAttributeSlow("DoOpenAICOChat", DoOpenAICOChat);
}

void GameDataManager::LoadStageSetup() {
    std::optional<StageSetup>& setup = StageManager::Instance()->CurrentStageSetup;
    // A setup that already has stages is kept; these three stand in only when there are none.
    if (!setup || setup->data.empty())
        setup = StageSetup{.data = {{0, "desert"}, {1, "town"}, {2, "canyon"}}};
}

const Template& GameDataManager::ChosenMap() {
    if (!ConfigMap::levelConfig)
        throw std::runtime_error("the level configuration is not loaded");
    const int stage = GameModeHolder::LevelChoice;
    const StageManager* stages = StageManager::Instance();
    if (!stages)
        throw std::runtime_error("the stages are not set up");
    return Tables::At(ConfigMap::levelConfig->Maps, stages->GetMapIndex(stage),
                      fmt::format("StageSetup[0].data[{}].MapRef: Maps", stage));
}

void GameDataManager::LoadMap() {
    const Template& map = ChosenMap();
    // A map without a MapManager is still placed, and EnemyManager then keeps the TriggersParent
    // it had.
    if (const auto* manager = Instantiate(map).Get<MapManager>())
        EnemyManager::Instance()->TriggersParent = manager->TriggersParent;
}

void GameDataManager::LoadCharacterParams() {
    // The callback looks CompanionManager up at each call, so it holds no pointer to it.
    Services::Get<GameCharacterLoaderService>().LoadedDataToCharacterParams(
        Tables::At(Document().CharacterData, 0, "CharacterData"),
        [](const CharacterParams& character) { CompanionManager::Instance()->SetupCharacter(character); });
}

} // namespace Game
