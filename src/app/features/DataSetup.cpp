/*
 * Makes the start-up scene's objects for data, settings and downloads. Most managers share the
 * GameData object, while the tweaks and the version checker have objects of their own. The panel
 * and the dialog are built for a component that has just been added, so each builder receives the
 * one it serves.
 */
#include "app/features/DataSetup.h"

#include "app/screens/ConnectionScreens.h"
#include "data/GameDataLoader.h"
#include "data/GameDataManager.h"
#include "data/backend/RemoteConfigManager.h"
#include "data/backend/VersionChecker.h"
#include "data/device/DeviceManager.h"
#include "data/device/GameTweakManager.h"
#include "data/device/QualityLevelManager.h"
#include "data/downloads/Downloaders.h"
#include "data/downloads/GameDataManagerGoogleSpreadSheet.h"
#include "platform/hosted/Device.h"
#include "platform/storage/Files.h"

namespace Game {

void AddGameData(SceneObject& root) {
    SceneObject& data = root.CreateChild("GameData");
    // When the file yields no value the list is empty, and the start goes on without spreadsheets.
    data.Add<GameDataManagerGoogleSpreadSheet>().GoogleSpreadSheetDataList =
        Files::TryLoadContent<std::vector<GoogleSpreadSheetData>>("config/spreadsheets.json")
            .value_or(std::vector<GoogleSpreadSheetData>());
    BuildNoInternetPanel(data.Add<GameDataLoader>());
    data.Add<GameDataManager>();
    data.Add<DeviceManager>();
    data.Add<QualityLevelManager>();
    data.Add<RemoteConfigManager>();
    data.Add<DataDownloader>();
    data.Add<GitHubFileDownloader>();
    data.Add<JsonDownloader>();

    root.CreateChild("GameTweaks").Add<GameTweakManager>();

    auto& checker = root.CreateChild("VersionChecker").Add<VersionChecker>();
    checker.updateUrl = Device::Get().settings.UpdateUrl;
    BuildUpdateDialog(checker);
}

} // namespace Game
