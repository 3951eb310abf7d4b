#pragma once

#include <string>

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Compares the running version with the latest published one, beside the start-up sequence. When the game is outdated
// it shows a dialog that nothing closes and pauses the game; the dialog's button opens the store page and quits. It
// survives scene changes, or start-up would carry the player past it.
class VersionChecker : public Component {
public:
    std::string latestVersionKey = "latest_version";
    std::string updateUrl;
    Ref<SceneObject> UpdateDialog;
    Ref<TextLabel> currentVersionText;
    Ref<TextLabel> latestVersionText;
    Ref<Button> updateButton;

    void Awake() override { KeepAcrossScenes(Host()); }

    void Initialize();
    void CheckForUpdate(const std::string& latestVersion);
    void PromptForUpdate();
    void CallURL();

    // Versions are two to four numbers with dots between; one that is missing ranks below any that is there. Throws
    // std::invalid_argument for other text.
    static bool IsVersionOutdated(const std::string& currentVersion, const std::string& latestVersion);

private:
    Task<> FetchLatestVersion();
    Routine QuitAfterDelay(float delay);
};

} // namespace Game
