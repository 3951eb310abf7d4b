#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Prelude.h"
#include "data/GameDatabase.h"
#include "platform/Forward.h"

namespace Game {

// Fetches the game database: the hosted one, or else the copy that ships with the game. It also owns the panel that
// start-up shows when there is no network.
class GameDataLoader : public Component {
public:
    Ref<Canvas> noInternetCanvas;
    Ref<Button> reconnectButton;
    Ref<TextLabel> localDataText;
    Ref<TextLabel> reconnectBtnText;
    bool Local = false; // never asks the back end

    // The last document that parsed. A load that fails altogether leaves the one before.
    std::optional<RootObject> loadedData;

    static std::string JsonFileName();
    // Within the content folder.
    static std::string FilePath();
    static std::string DbNameFilePath();

    // Never throws.
    Task<> LoadGameDataAsync(std::string gameDataName);
    // Throws whatever stopped it. Leaves the cleaned text in the data folder, for people to look at.
    Task<> LoadDataFromDatabase(std::string prefix, std::string databaseName);
    // Logs its failures. The shipped copy is not cleaned, so it must have no blank numbers.
    Task<> LoadDataFromLocal();
    static Task<std::string> LoadTextFileAsync(std::string path);
    void ParseJsonData(std::string_view dataAsJson);

    // Hides the panel and gives true when there is a network. Otherwise shows it, and its button is the only way on.
    bool CheckInternetConnection(std::function<void()> continueLocal, std::function<void()> onClickReconnect,
                                 bool& isLocalDataExists);
    void OnClickInternetContinue();

    // Lists a document on the console.
    static void ProcessGameData(const RootObject& data);
};

} // namespace Game
