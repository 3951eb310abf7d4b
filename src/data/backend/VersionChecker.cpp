/*
 * Compares the running version with the published one and, when it is older, shows the update
 * dialog and requests a pause. Initialize fills the labels, connects the button and starts the
 * fetch, whose result goes on to the comparison. An exception in a step of the fetch ends the
 * check with an error line, and the label keeps its loading text. The button tries to open the
 * update page and starts a delayed quit.
 */
#include "data/backend/VersionChecker.h"

#include "core/time/TimeService.h"
#include "data/backend/FailureOf.h"
#include "platform/base/Text.h"
#include "platform/hosted/Backend.h"
#include "platform/hosted/Device.h"
#include "platform/hosted/RemoteConfigClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Game {
namespace {

constexpr float SecondsBeforeQuit = 5;

// Accepts two to four numbers, none negative. A piece that is not a number becomes -1 and is
// refused by the minimum: "1.x" gives 1 and -1, and throws.
std::vector<int> ParseVersion(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, '.'))
        numbers.push_back(ParseInt(piece).value_or(-1));
    // The size tests must stay first, since the minimum of an empty list is undefined.
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0)
        throw std::invalid_argument(fmt::format("\"{}\" is not a version number", text));
    return numbers;
}

} // namespace

void VersionChecker::Initialize() {
    currentVersionText->SetText("Current version: " + Device::ApplicationVersion());
    latestVersionText->SetText("Latest version: Loading...");
    updateButton->OnClick.Subscribe(this, &VersionChecker::CallURL);
    StartTask(FetchLatestVersion());
}

Task<> VersionChecker::FetchLatestVersion() {
    std::optional<std::string> failure = co_await FailureOf(Backend::Get().CheckDependencies());
    if (failure)
        co_return Console::LogError("Could not resolve all Firebase dependencies: " + *failure);

    RemoteConfigClient& client = RemoteConfigClient::Get();
    // Serves when no version is published: an application at 1.2.0 is then not outdated.
    client.defaults = {{latestVersionKey, "1.0.0"}};
    failure = co_await FailureOf(client.Fetch(/*maxCacheAge=*/0));
    if (failure)
        co_return Console::LogError("Failed to fetch Remote Config: " + *failure);
    // Fetch alone does not change what GetValue returns, so activation has to come between them.
    client.Activate();
    CheckForUpdate(client.GetValue(latestVersionKey));
}

void VersionChecker::CheckForUpdate(const std::string& latestVersion) {
    latestVersionText->SetText("Latest version: " + latestVersion);
    bool isOutdated = false;
    try {
        // Throws when either version cannot be parsed, and then the dialog is neither shown nor
        // hidden.
        isOutdated = IsVersionOutdated(Device::ApplicationVersion(), latestVersion);
    } catch (const std::invalid_argument& error) { // the check ends here, and the label shows what was published
        return Console::LogError(error.what());
    }
    if (isOutdated) {
        PromptForUpdate();
    } else {
        UpdateDialog->SetActive(false);
        Console::Log("App is up to date");
    }
}

// The lists compare number by number from the left, so 1.9.0 is older than 1.10.0 because 9 is
// less than 10, where a comparison of the texts would say the opposite. When one list is the start
// of the other, the shorter counts as older: 1.2 comes before 1.2.0.
bool VersionChecker::IsVersionOutdated(const std::string& currentVersion, const std::string& latestVersion) {
    return ParseVersion(currentVersion) < ParseVersion(latestVersion);
}

void VersionChecker::PromptForUpdate() {
    UpdateDialog->SetActive(true);
    // The pause is requested in this object's name.
    Services::Get<TimeService>().RequestPause(this);
}

void VersionChecker::CallURL() {
    if (Trim(updateUrl).empty())
        Console::LogWarning("There is no page to open: CINDERVALE_UPDATE_URL is not set");
    else if (Device::Get().OpenUrl(updateUrl))
        Console::Log("Opening URL: " + Device::Get().OpenedUrls().back()); // as the browser has it
    // Follows all three branches above, so the countdown also starts when no page was opened.
    StartRoutine(QuitAfterDelay(SecondsBeforeQuit));
}

Routine VersionChecker::QuitAfterDelay(float delay) {
    co_await WaitForSeconds(delay);
    Console::Log("Quitting application");
    Engine::Current().RequestQuit();
}

} // namespace Game
