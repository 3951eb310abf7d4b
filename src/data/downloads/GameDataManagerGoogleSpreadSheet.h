#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// One published balance spreadsheet: its id, and the ids of its tabs.
struct GoogleSpreadSheetData {
    std::string Name = "Default";
    std::string LevelingDataSheet{};
    std::string WeaponsDataSheet{};
    std::string CharacterDataSheet{};
    std::string CollectibleDataSheet{};
    std::string CollectibleConfigDataSheet{};
    std::string CollectibleLevelDataSheet{};
    std::string LevelDataSheet{};
    std::string RenderingsDataSheet{};
    std::vector<std::string> LevelCSVURL{}; // each level's wave tab, by level index
    std::string GoogleSpreadSheetID{};

    JSON_FIELDS(Name, LevelingDataSheet, WeaponsDataSheet, CharacterDataSheet, CollectibleDataSheet,
                CollectibleConfigDataSheet, CollectibleLevelDataSheet, LevelDataSheet, RenderingsDataSheet, LevelCSVURL,
                GoogleSpreadSheetID)
};

// Builds the CSV export addresses of the spreadsheet that belongs to the build's data mode. Every getter throws while
// no spreadsheet is in use.
class GameDataManagerGoogleSpreadSheet : public Singleton<GameDataManagerGoogleSpreadSheet> {
public:
    std::vector<GoogleSpreadSheetData> GoogleSpreadSheetDataList; // indexed by EGameMode

    void Initialize(int gameMode);
    void OnGUI() override;

    std::string GetGoogleSpreadSheetURL(const std::string& sheetUrl) const;

    std::string GetLevelingDataSheetURL() const { return GetGoogleSpreadSheetURL(Row().LevelingDataSheet); }
    std::string GetWeaponsDataSheetURL() const { return GetGoogleSpreadSheetURL(Row().WeaponsDataSheet); }
    std::string GetCharacterDataSheetURL() const { return GetGoogleSpreadSheetURL(Row().CharacterDataSheet); }
    std::string GetCollectibleDataSheetURL() const { return GetGoogleSpreadSheetURL(Row().CollectibleDataSheet); }
    std::string GetCollectiblesConfigSheetURL() const {
        return GetGoogleSpreadSheetURL(Row().CollectibleConfigDataSheet);
    }
    std::string GetCollectibleLevelDataSheetURL() const {
        return GetGoogleSpreadSheetURL(Row().CollectibleLevelDataSheet);
    }
    std::string GetLevelDataSheetURL() const { return GetGoogleSpreadSheetURL(Row().LevelDataSheet); }
    std::string GetRenderingsDataSheetURL() const { return GetGoogleSpreadSheetURL(Row().RenderingsDataSheet); }
    std::string GetLevelSheetURL(int levelToLoad) const {
        return GetGoogleSpreadSheetURL(Row().LevelCSVURL.at(levelToLoad));
    }

private:
    const GoogleSpreadSheetData& Row() const;

    int _gameMode = 0;
    std::optional<GoogleSpreadSheetData> _currentGSGameData;
};

} // namespace Game
