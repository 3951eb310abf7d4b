#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Prelude.h"
#include "enemies/waves/LevelData.h"

namespace Game {

// Loads a level's rows from other places than the game database, for trying out a level before it is published there.
// Most sources also put the level's map into the scene. Either callback may be empty.
class LevelLoaderService : public Service {
public:
    using OnSuccess = std::function<void(const LevelData&)>;
    using OnError = std::function<void(const std::string&)>;

    // From the remote configuration when the game manager says so, else from the spreadsheet; `useLocal` has no say.
    Task<std::optional<LevelData>> LoadLevelDataAsync(int level, bool useLocal, OnSuccess onSuccess = {},
                                                      OnError onError = {});
    Task<std::optional<LevelData>> LoadRemoteLevelDataFromRemoteConfigAsync(int level, OnSuccess onSuccess = {},
                                                                            OnError onError = {});
    // Throws when the download or the sheet fails.
    Task<LevelData> LoadRemoteLevelDataFromCSVAsync(int level);
    // From the level repository; after an error, from the local file.
    void LoadRemoteLevelData0(int level, OnSuccess onSuccess = {}, OnError onError = {});
    void LoadLocalLevelData(int level, const OnSuccess& onSuccess = {}, const OnError& onError = {});
};

} // namespace Game
