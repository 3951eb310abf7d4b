/*
 * Fetches a level's rows from the remote configuration, a spreadsheet, a repository or a local
 * file. The coroutines hand back the rows, while the last two methods report through callbacks
 * alone. Where a map is placed, its moment differs: the coroutines place it before they wait for
 * the download, the local path only once its file has been read.
 */
#include "enemies/waves/LevelLoaderService.h"

#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "data/backend/RemoteConfigService.h"
#include "data/downloads/Downloaders.h"
#include "data/downloads/GameDataManagerGoogleSpreadSheet.h"
#include "enemies/waves/LevelSheet.h"
#include "enemies/world/ScriptableLevelConfig.h"
#include "flow/GameManager.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

void PlaceMap(int level) {
    Instantiate(ConfigMap::levelConfig->Maps.at(level));
}

void Tell(const auto& callback, const auto& news) {
    if (callback)
        callback(news);
}

} // namespace

Task<std::optional<LevelData>> LevelLoaderService::LoadLevelDataAsync(int level, bool /*useLocal*/, OnSuccess onSuccess,
                                                                      OnError onError) {
    if (GameManager::Instance()->IsRemoteConfigEnabled)
        co_return co_await LoadRemoteLevelDataFromRemoteConfigAsync(level, onSuccess, onError);
    // This path takes no callbacks, so its outcome shows only in the returned rows or in an
    // exception.
    co_return co_await LoadRemoteLevelDataFromCSVAsync(level);
}

Task<std::optional<LevelData>>
LevelLoaderService::LoadRemoteLevelDataFromRemoteConfigAsync(int level, OnSuccess onSuccess, OnError onError) {
    const std::string key = ConfigMap::levelConfig->LevelRemoteConfig.at(level);
    // Placed before the wait, so the map is in the scene even when the rows then fail to arrive.
    PlaceMap(level);
    const std::optional<LevelData> data = co_await Services::Get<RemoteConfigService>().Get<LevelData>(key);
    if (data) {
        Tell(onSuccess, *data);
    } else {
        const std::string message = "LevelLoaderService could not load level " + key + " from Remote Config.";
        Tell(onError, message);
        OrrowinLogger::LogError(message);
    }
    co_return data;
}

Task<LevelData> LevelLoaderService::LoadRemoteLevelDataFromCSVAsync(int level) {
    PlaceMap(level);
    const std::string url = GameDataManagerGoogleSpreadSheet::Instance()->GetLevelSheetURL(level);
    const std::string sheet = co_await DataDownloader::Instance()->DownloadDataAsync(url);
    co_return ParseCSVToLevelData(sheet);
}

void LevelLoaderService::LoadRemoteLevelData0(int level, OnSuccess onSuccess, OnError onError) {
    // An error here is not the end: onError gets the reason, then the local file is tried, which
    // may still call onSuccess or call onError a second time. The lambdas copy the level and the
    // callbacks because the download may answer after this method has returned; the service itself
    // is held by pointer and must live until then.
    const auto fallBack = [=, this](const std::string& reason) {
        Tell(onError, reason);
        LoadLocalLevelData(level, onSuccess, onError);
    };
    const auto read = [=](const std::string& text) {
        LevelData data;
        // Only the parsing is guarded, so an exception thrown by onSuccess isn't taken for bad
        // text and doesn't set off the fallback.
        try {
            data = FromJsonText<LevelData>(text);
        } catch (const JsonError& error) {
            return fallBack(fmt::format("Failed to parse local level data: {}", error.what()));
        }
        OrrowinLogger::Log(fmt::format("LOADED  FILE  playerCurrentLevel {} FROM GITHUB: {}", level, text));
        Tell(onSuccess, data);
    };
    const auto fail = [=](const std::string& error) { fallBack("Error loading local level data: " + error); };
    GitHubFileDownloader::Instance()->LoadLevelData(level, read, fail);
}

void LevelLoaderService::LoadLocalLevelData(int level, const OnSuccess& onSuccess, const OnError& onError) {
    LevelData data;
    try {
        data = Files::LoadContent<LevelData>(ConfigMap::levelConfig->LevelJSON.at(level));
        // Comes after the read, so a file that can't be loaded leaves no map behind. A failure to
        // place the map is reported through onError too, and onSuccess is then not called.
        PlaceMap(level);
    } catch (const std::exception& error) {
        return Tell(onError, fmt::format("Failed to load local level data: {}", error.what()));
    }
    Tell(onSuccess, data);
}

} // namespace Game
