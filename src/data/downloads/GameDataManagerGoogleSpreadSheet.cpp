/*
 * Picks the spreadsheet entry for the game mode, builds CSV export addresses from it and draws its
 * id on screen in the DEV and STAGING modes. Initialize has to come first: until it has picked an
 * entry, the overlay draws nothing and building an address throws.
 */
#include "data/downloads/GameDataManagerGoogleSpreadSheet.h"

#include "data/GameDataManager.h"
#include "platform/hosted/Device.h"
#include "platform/net/Url.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"

namespace Game {

void GameDataManagerGoogleSpreadSheet::Initialize(int gameMode) {
    _gameMode = gameMode;
    // With two entries, modes 0 and 1 are accepted and 2 is refused. A refused mode is only logged
    // and leaves the earlier entry, if there was one, in use.
    if (gameMode >= 0 && gameMode < std::ssize(GoogleSpreadSheetDataList))
        _currentGSGameData = GoogleSpreadSheetDataList[gameMode];
    else
        Console::LogError("Index out of range. Please check the configurations.");
}

void GameDataManagerGoogleSpreadSheet::OnGUI() {
    const bool isDev = _gameMode == static_cast<int>(EGameMode::DEV);
    const bool isStaging = _gameMode == static_cast<int>(EGameMode::STAGING);
    const GameDataManager* manager = GameDataManager::Instance();
    // The last condition keeps Row() from throwing while the overlay is drawn.
    if (!(isDev || isStaging) || !manager || !manager->showDebug || !_currentGSGameData)
        return;

    // Two percent of the screen height in whole pixels: a height of 1080 gives 21, which puts the
    // labels at 121 and 222.
    const float size = std::floor(Screen::Size().y * 2 / 100);
    const Color color = isDev ? Colors::White : Colors::Cyan;
    const char* mode = isDev ? " Mode: DEV Spreadsheet ID:  \n" : "Mode: STAGING Spreadsheet ID: ";
    const char* current = isDev ? "Current Spreadsheet: \n" : "Current Spreadsheet: ";
    Overlay::Label({10, size + 100}, mode + Row().GoogleSpreadSheetID, color, size);
    Overlay::Label({10, 2 * size + 180}, current + GameDataManager::GameDataFirebaseJSON, color, size);
}

std::string GameDataManagerGoogleSpreadSheet::GetGoogleSpreadSheetURL(const std::string& sheetUrl) const {
    // Both ids are escaped, so that a character such as & in one cannot start another query
    // parameter.
    const std::string path = fmt::format("spreadsheets/d/{}/pub?gid={}&single=true&output=csv",
                                         Url::Escape(Row().GoogleSpreadSheetID), Url::Escape(sheetUrl));
    return Url::Join(Device::Get().settings.SheetsUrl, path);
}

const GoogleSpreadSheetData& GameDataManagerGoogleSpreadSheet::Row() const {
    if (!_currentGSGameData)
        throw std::logic_error("No spreadsheet is configured for this data mode");
    return *_currentGSGameData;
}

} // namespace Game
