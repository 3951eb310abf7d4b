/*
 * Cuts the loader's parsed document into the parts that a run is made of, and answers typed reads
 * of the game attributes. The Load steps take the document from Document(), which throws when
 * there is none; the weapon and collectible steps catch that and give an empty result, while the
 * rest let it end the load. RequireRunStart puts a candidate document through the same row helpers
 * before the loader accepts it. Attributes can be read only once LoadGameParameters has filled
 * their map.
 */
#include "data/GameDataManager.h"

#include <set>

#include "core/OrrowinLogger.h"
#include "data/AttributeTypes.h"
#include "data/GameDataLoader.h"
#include "data/Tables.h"
#include "data/downloads/GameDataManagerGoogleSpreadSheet.h"
#include "data/loaders/CollectibleLoaderService.h"
#include "data/loaders/WeaponLoader.h"
#include "flow/GameModeHolder.h"
#include "flow/meta/StageManager.h"
#include "services/debug/DebugOptions.h"

namespace Game {

using Tables::At;
using Tables::Rows;

namespace {

// The row is picked by its position in the first sheet; its own Stage field is not consulted. The
// result refers into the document and lives no longer than it does.
const GameRenderSettingsData& CameraRow(const RootObject& document, int stageIndex) {
    return At(At(document.CameraSettings, 0, "CameraSettings").data, stageIndex, "CameraSettings[0].data");
}

// An empty list is refused as well as a missing one, since LoadLevelingData would otherwise give a
// run no levels at all.
const std::vector<LevelInfo>& ExperienceRows(const RootObject& document) {
    const auto& rows = Rows(At(document.LevelingData, 0, "LevelingData").Data, "LevelingData[0].Data");
    if (rows.empty())
        throw std::out_of_range("LevelingData[0].Data has no rows");
    return rows;
}

// Built here and thrown by the caller, so that RequireRunStart and LoadGameParameters report the
// same fault in the same words. The row counts from 0.
std::invalid_argument RepeatedKey(std::size_t row, const std::string& key) {
    return std::invalid_argument(fmt::format("GameParameters[0].data[{}] repeats the key {}", row, key));
}

} // namespace

// A second manager, as when the start-up scene is entered again, destroys its own object and
// leaves before it is kept across scenes, so the first one and its data stay in charge.
void GameDataManager::Awake() {
    if (Instance() != this)
        return Destroy(Host());
    KeepAcrossScenes(Host());

    OrrowinLogger::Log("**** *** *** Built in ... **** *** ***");
    OrrowinLogger::Log(fmt::format("Built in {} mode...", EnumName(_gameMode)));
    OrrowinLogger::Log(fmt::format("**** *** *** _gameMode {} **** *** ***", EnumName(_gameMode)));
    // The mode is handed over as its number, so the order of the names in EGameMode matters to the
    // receiver.
    if (auto* spreadsheets = Host().Get<GameDataManagerGoogleSpreadSheet>())
        spreadsheets->Initialize(static_cast<int>(_gameMode));
}

void GameDataManager::Start() {
    Services::Get<DebugOptions>().GameEnvMode.Set(EnumName(_gameMode));
}

// The loader is added to this object on first use, so even this const call can change the object.
// Its loadedData then lasts as long as the manager's object.
GameDataLoader& GameDataManager::GameDataLoader() const {
    return Host().GetOrAdd<Game::GameDataLoader>();
}

// A key that is present with a null value is converted as empty text: a std::string read gives
// true and "", while the other types throw. When it throws, value keeps what it held before.
template <class T>
bool GameDataManager::TryGetGameAttributeSlow(const std::string& key, T& value) const {
    if (!_gameAttributes)
        OrrowinLogger::Log(fmt::format("TryGetGameAttributeSlow  Couldnot get  {}  _gameAttributes is null ", key));
    // A mismatch with the declared type is only logged, and the read goes on as T. A key that
    // nobody declared passes without a message.
    if (const std::optional<AttributeType> declared = AttributeTypes::Of(key);
        declared && declared != AttributeTypes::TypeOf<T>)
        Console::LogError(fmt::format("The attribute {} is read as {}, but declared as {}", key,
                                      EnumName(AttributeTypes::TypeOf<T>), EnumName(*declared)));
    if (!_gameAttributes || !_gameAttributes->data.contains(key)) {
        value = T{};
        return false;
    }
    // ConvertText knows the text but not where it came from, so the error is thrown again with the
    // key in front.
    try {
        value = ConvertText<T>(_gameAttributes->data.at(key).value_or(""));
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("GameParameters, row {}: {}", key, error.what()));
    }
    if constexpr (std::same_as<T, bool>)
        OrrowinLogger::Log(fmt::format("TryGetGameAttributeSlow  {} = {}", key, value ? "True" : "False"));
    else
        OrrowinLogger::Log(fmt::format("TryGetGameAttributeSlow  {} = {}", key, value));
    return true;
}

template bool GameDataManager::TryGetGameAttributeSlow(const std::string&, bool&) const;
template bool GameDataManager::TryGetGameAttributeSlow(const std::string&, int&) const;
template bool GameDataManager::TryGetGameAttributeSlow(const std::string&, float&) const;
template bool GameDataManager::TryGetGameAttributeSlow(const std::string&, double&) const;
template bool GameDataManager::TryGetGameAttributeSlow(const std::string&, std::string&) const;

// The index is a position in the document's list of levels, which the caller gets from the stage;
// it is not the stage number. The message only adds to the console, and At still decides whether
// the load goes on.
LevelData GameDataManager::LoadLevelData(int levelIndex) const {
    if (Document().LevelData.empty())
        Console::LogError("+++++++++++++  Level data is null");
    return At(Document().LevelData, levelIndex, "LevelData");
}

// The lookups are inside the try too, so a missing sheet ends like a failed parse: a logged error
// and no weapons.
WeaponDataMap GameDataManager::LoadWeaponsData() const {
    try {
        const AbilitiesData& sheet = At(Document().AbilitiesData, 0, "AbilitiesData");
        return WeaponLoader::LoadWeaponsDataFromRemoteConfig(Rows(sheet.data, "AbilitiesData[0].data"));
    } catch (const std::exception& error) {
        Console::LogError(fmt::format("Error loading weapon data: {}", error.what()));
        return {};
    }
}

GameRenderSettings GameDataManager::LoadRenderingData(int stageIndex) const {
    GameRenderSettings settings;
    settings.Initialize(CameraRow(Document(), stageIndex));
    return settings;
}

void GameDataManager::LoadGameParameters() {
    // The attributes of the last load are dropped before the document is looked at. After an early
    // return the map is therefore empty but present, and reads give false.
    GameAttributes& attributes = _gameAttributes.emplace();
    const auto& sheets = Document().GameParameters;
    // No list, or a first sheet without data, is only a warning. A list that is present but has no
    // sheet makes At throw instead.
    if (!sheets || !At(*sheets, 0, "GameParameters").data)
        return OrrowinLogger::LogWarning("LoadGameParameters GameParameters data is null");

    for (const auto& [key, value] : *sheets->front().data) {
        // Every earlier row has added one entry, so the size is the index of the current row: with
        // keys a, b, a the third insert fails at size 2, which is row 2.
        if (!attributes.data.emplace(key, value).second)
            throw RepeatedKey(attributes.data.size(), key);
        OrrowinLogger::Log(
            fmt::format("LoadGameParameters _gameAttributes.data.Add({}, {});", key, value.value_or("")));
    }
}

std::vector<int> GameDataManager::LoadLevelingData() const {
    std::vector<int> experience;
    for (const LevelInfo& row : ExperienceRows(Document()))
        experience.push_back(row.XpToCollect);
    return experience;
}

// The pointer is borrowed from what the service returns by reference, so the caller must not
// delete it. Null means that the sheet was missing or did not parse.
ScriptableCollectiblesConfig* GameDataManager::LoadCollectiblesConfigData() const {
    try {
        const CollectibleData& sheet = At(Document().CollectibleData, 0, "CollectibleData");
        return &Services::Get<CollectibleLoaderService>().ParseCollectiblesConfig(sheet);
    } catch (const std::exception& error) {
        OrrowinLogger::LogError(fmt::format("Failed to download or parse collectibles config: {}", error.what()));
        return nullptr;
    }
}

CollectiblesInLevelData GameDataManager::LoadCollectiblesLevelData() const {
    try {
        const auto& sheet = At(Document().CollectiblesLevelDataArray, 0, "CollectiblesLevelDataArray");
        return Services::Get<CollectibleLoaderService>().ParseCollectibleLevelData(
            Rows(sheet.Data, "CollectiblesLevelDataArray[0].Data"));
    } catch (const std::exception& error) {
        OrrowinLogger::LogError(fmt::format("Failed to download or parse collectibles level data: {}", error.what()));
        return {};
    }
}

// The document is passed in because the loader calls this before storing it, while loadedData may
// still hold the previous one. The lookups are made only for what they throw, and their results
// are dropped.
void GameDataManager::RequireRunStart(const RootObject& document) {
    const int stage = GameModeHolder::LevelChoice;
    // A stage that the setup lacks is no fault of the document, and ends the load on any.
    const StageManager* stages = StageManager::Instance();
    // On a first load this can run before LoadStageSetup has filled the setup; the level is then
    // not checked here, and LoadLevelData looks it up later.
    if (stages && stages->CurrentStageSetup && stage >= 0 && stage < std::ssize(stages->CurrentStageSetup->data))
        At(document.LevelData, stages->GetLevelData(stage),
           fmt::format("StageSetup[0].data[{}].LevelDataRef: LevelData", stage));
    CameraRow(document, stage);
    Rows(At(document.CharacterData, 0, "CharacterData").Data, "CharacterData[0].Data");
    ExperienceRows(document);

    // Missing attributes do not refuse a document, just as LoadGameParameters only warns of them.
    if (!document.GameParameters || document.GameParameters->empty() || !document.GameParameters->front().data)
        return;
    const std::vector<GameParametersUnit>& rows = *document.GameParameters->front().data;
    // The views point at the keys inside the document, which stays unchanged while the set is in
    // use.
    std::set<std::string_view> keys;
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (!keys.insert(rows[row].key).second)
            throw RepeatedKey(row, rows[row].key);
}

// The reference is into the loader's loadedData, which the next load may replace, so fetch it
// again rather than keep it. Since a failed load leaves the earlier document in place, this throws
// only while none has ever parsed.
const RootObject& GameDataManager::Document() const {
    const std::optional<RootObject>& document = GameDataLoader().loadedData;
    if (!document) {
        Console::LogError(" +++++++++++++ loadedData  is null");
        throw std::runtime_error(
            fmt::format("neither the hosted nor the shipped database \"{}\" can be read", GameDataFirebaseJSON));
    }
    return *document;
}

} // namespace Game
