#include "data/GameDataLoader.h"

#include "core/OrrowinLogger.h"
#include "data/AttributeTypes.h"
#include "data/GameDataManager.h"
#include "data/ShippedData.h"
#include "data/backend/FailureOf.h"
#include "data/backend/RealTimeDatabaseService.h"
#include "data/loaders/WeaponLoader.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "services/debug/DebugOptions.h"

namespace Game {
namespace {

// A document that parses can still lack what a run is made of; such a one is as wrongly typed as any. A run goes on
// without weapons or pick-ups, whose loads say what they lack, so those tables may be empty. It goes on without
// attributes too, each of which its reader then does without: only an empty list of them would end the load.
void RequireTables(const RootObject& document) {
    const std::pair<const char*, bool> tables[] = {
        {"LevelData", document.LevelData.empty()},
        {"CameraSettings", document.CameraSettings.empty()},
        {"CharacterData", document.CharacterData.empty()},
        {"LevelingData", document.LevelingData.empty()},
        {"GameParameters", document.GameParameters && document.GameParameters->empty()}};
    for (const auto& [table, isMissing] : tables)
        if (isMissing)
            throw std::runtime_error(fmt::format("{}: expected a list of at least one sheet", table));
}

// An attribute that the start of a run reads, and that does not convert to its type, would stop every run from
// starting. The others go to their readers, which show the conversion error and go on without the value.
void RequireReadableAttributes(const RootObject& document) {
    if (!document.GameParameters)
        return;
    const auto& rows = document.GameParameters->front().data;
    for (std::size_t row = 0; rows && row < rows->size(); ++row) {
        const auto& [key, value] = (*rows)[row];
        if (!AttributeTypes::IsReadAsARunStarts(key))
            continue;
        if (const std::optional<std::string> fault = AttributeTypes::FaultOf(key, value))
            throw std::runtime_error(fmt::format("GameParameters[0].data[{}].value of {}: {}", row, key, *fault));
    }
}

} // namespace

std::string GameDataLoader::JsonFileName() {
    return GameDataManager::GameDataFirebaseJSON + ".json";
}

std::string GameDataLoader::FilePath() {
    return ShippedData::PathOf(JsonFileName());
}

std::string GameDataLoader::DbNameFilePath() {
    return ShippedData::PathOf("db_name.txt");
}

Task<> GameDataLoader::LoadGameDataAsync(std::string gameDataName) {
    OrrowinLogger::Log("[GameDataLoader] LoadGameDataAsync." + gameDataName);
    std::optional<std::string> failure;
    if (!Local)
        failure = co_await FailureOf(LoadDataFromDatabase("/GameData/", gameDataName));
    if (failure)
        OrrowinLogger::LogWarning(
            fmt::format("[GameDataLoader] Remote fetch failed: {} with  GameModeHolder.GameDataFirebaseJSON  {}",
                        *failure, gameDataName));
    if (Local || failure)
        co_await LoadDataFromLocal();
    Services::Get<DebugOptions>().GameDBName.Set(gameDataName);
}

Task<> GameDataLoader::LoadDataFromDatabase(std::string prefix, std::string databaseName) {
    ShippedData::RequireSafeName(databaseName);
    const DatabaseRead read = co_await Services::Get<RealTimeDatabaseService>().Read(prefix + databaseName);
    OrrowinLogger::Log("[GameDataLoader] LoadGameDataAsyncuse  RealTimeDatabaseService done ." +
                       read.json.value_or(""));
    if (read.failure)
        throw std::runtime_error("the read failed: " + *read.failure);
    if (!read.json)
        throw std::runtime_error("The database gave no document");

    const std::string cleaned =
        WeaponLoader::CleanJSON(WeaponLoader::CleanJSON(*read.json, "AbilitiesData"), "LevelData");
    // A write that fails, as on a full disk, refuses the document like any other failure here: the shipped copy
    // serves, and no player's data is at stake. So it keeps no room on the disk, which a save may need.
    Files::Data().Write(databaseName + ".json", cleaned, Folder::Room::None);
    RootObject document = FromJsonText<RootObject>(cleaned);
    RequireTables(document);
    GameDataManager::RequireRunStart(document);
    RequireReadableAttributes(document);
    loadedData = std::move(document);
}

Task<> GameDataLoader::LoadDataFromLocal() {
    try {
        ShippedData::RequireSafeName(GameDataManager::GameDataFirebaseJSON);
        const std::string text = co_await LoadTextFileAsync(FilePath());
        OrrowinLogger::Log("Loaded local game data.");
        ParseJsonData(text);
    } catch (const std::exception& error) {
        OrrowinLogger::LogError(fmt::format("Failed to load local game data: {}", error.what()));
    }
}

Task<std::string> GameDataLoader::LoadTextFileAsync(std::string path) {
    co_return Files::Content().Read(path);
}

void GameDataLoader::ParseJsonData(std::string_view dataAsJson) {
    try {
        loadedData = FromJsonText<RootObject>(dataAsJson);
    } catch (const JsonError& error) {
        OrrowinLogger::LogError(fmt::format("Error parsing JSON: {}", error.what()));
    }
    if (!loadedData || loadedData->LevelData.empty())
        OrrowinLogger::Log("loadedData == null || loadedData.LevelData == null");
}

bool GameDataLoader::CheckInternetConnection(std::function<void()> /*continueLocal*/,
                                             std::function<void()> onClickReconnect, bool& isLocalDataExists) {
    isLocalDataExists = false;
    reconnectButton->OnClick.Clear();
    if (Http::Get().IsReachable()) {
        OnClickInternetContinue();
        return true;
    }
    OrrowinLogger::LogWarning("Internet connection is not available");
    OrrowinLogger::Log("Checking for local game data");
    localDataText->Host().SetActive(false);
    reconnectBtnText->SetText("RECONNECT");
    noInternetCanvas->SetEnabled(true);
    reconnectButton->OnClick.Subscribe(this, std::move(onClickReconnect));
    return false;
}

void GameDataLoader::OnClickInternetContinue() {
    noInternetCanvas->SetEnabled(false);
}

void GameDataLoader::ProcessGameData(const RootObject& data) {
    for (const LevelData& sheet : data.LevelData) {
        Console::Log("Processing Level: " + sheet.sheetName);
        for (const EnemyWave& row : sheet.Data)
            Console::Log(fmt::format("Enemy Name: {}, Initial Count: {}", row.Name, row.InitialCount));
    }
    for (const CollectibleData& sheet : data.CollectibleData) {
        Console::Log("Processing Collectibles: " + sheet.sheetName);
        for (const CollectibleDataValues& row : sheet.data.value_or(std::vector<CollectibleDataValues>()))
            Console::Log(fmt::format("Category: {}, Value: {}", row.Category, row.Value));
    }
    for (const CameraSettings& sheet : data.CameraSettings) {
        Console::Log("Processing Camera: " + sheet.sheetName);
        for (const GameRenderSettingsData& row : sheet.data)
            Console::Log(fmt::format("Stage: {}, FOV: {}", row.Stage, row.FOV));
    }
    for (const AbilitiesData& sheet : data.AbilitiesData) {
        Console::Log("Processing Ability: " + sheet.sheetName);
        for (const WeaponDataUnfolded& row : sheet.data.value_or(std::vector<WeaponDataUnfolded>()))
            Console::Log(fmt::format("Ability Name: {}, Level: {}", row.name, row.level_level));
    }
}

} // namespace Game
