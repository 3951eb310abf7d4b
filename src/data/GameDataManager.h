#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "data/GameAttributes.h"
#include "data/GameDataInstance.h"
#include "platform/scene/Template.h"

namespace Game {

class GameDataLoader;
struct RootObject;

// Which of the team's data a build uses.
NAMED_ENUM(EGameMode, DEV, PROD, STAGING, NONE);

// Reads the game database afresh at the start of every run, and holds what the run takes from it. It is made in the
// start-up scene and survives scene changes; a GameDataLoader shares its object.
class GameDataManager : public Singleton<GameDataManager> {
public:
    using EGameMode = Game::EGameMode;

    // The name of the game database in use, which start-up takes from the configuration variant.
    static inline std::string GameDataFirebaseJSON;

    // A load cannot finish and will not call back. The console names the table and row at fault.
    static inline Event<> OnLoadFailed;

    // The map that a run of the chosen stage is played on. Throws while the level configuration or the stages are
    // not yet read.
    static const Template& ChosenMap();

    bool showDebug = false;
    // The game attributes of these names, as of the last load.
    std::string DiscordServerURL;
    int DoOpenAICOChat = 0;

    void Awake() override;
    void Start() override;

    EGameMode GameMode() const { return _gameMode; }
    Game::GameDataLoader& GameDataLoader() const;
    // Empty before the first load.
    const Game::GameDataInstance& GameDataInstance() const { return *_gameDataInstance; }

    // Starts the load, which also places the stage's map and hands the characters' parameters over. It is dropped
    // with the owner.
    void InitializeGameDataManager(Owner owner, std::function<void()> onSuccess);

    // T is bool, int, float, double or std::string. A missing key gives false and the empty value; a text that is not
    // a T throws std::invalid_argument. It parses and logs, so read once and keep the value.
    template <class T>
    bool TryGetGameAttributeSlow(const std::string& key, T& value) const;

    // Throws, naming the place, for a document that the run being started cannot be built from: one without the level
    // or the camera row of the chosen stage, without characters or experience rows, or with a key twice among its
    // attributes. The loader refuses such a hosted one, so that the shipped copy serves.
    static void RequireRunStart(const RootObject& document);

    // The steps of a load, each on the loader's document. Those that a run cannot do without throw; the others log
    // their failure and give an empty result.
    void LoadStageSetup();
    void LoadMap();
    LevelData LoadLevelData(int levelIndex) const;
    WeaponDataMap LoadWeaponsData() const;
    GameRenderSettings LoadRenderingData(int stageIndex) const;
    void LoadCharacterParams();
    void LoadGameParameters();
    std::vector<int> LoadLevelingData() const;
    ScriptableCollectiblesConfig* LoadCollectiblesConfigData() const;
    CollectiblesInLevelData LoadCollectiblesLevelData() const;

private:
    Task<> Load(std::function<void()> onSuccess);
    void BuildRunData();
    const RootObject& Document() const;

    EGameMode _gameMode = EGameMode::PROD;
    std::optional<GameAttributes> _gameAttributes;
    std::unique_ptr<Game::GameDataInstance> _gameDataInstance = std::make_unique<Game::GameDataInstance>();
};

// Holds no data: a run's is in GameDataManager.
class GameDataService : public Service {};

} // namespace Game
