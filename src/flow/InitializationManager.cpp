/*
 * Takes the game from launch to its first scene along two paths. InitializationAsync awaits
 * consent, Firebase, device ids, remote configuration and stage set-up in turn, because later
 * steps use what earlier ones return, and ends by starting analytics, whose report sets
 * IsInitialized. The other path begins with the game mode signal, passes the connection check and
 * ends in FirstTransition. Sign-in to game services runs beside both as a task of its own, and its
 * result is only logged.
 */
#include "flow/InitializationManager.h"

#include "core/OrrowinLogger.h"
#include "core/save/GameRunService.h"
#include "data/GameDataManager.h"
#include "data/backend/FirebaseInitializer.h"
#include "data/backend/RemoteConfigManager.h"
#include "data/backend/VersionChecker.h"
#include "data/device/DeviceManager.h"
#include "flow/ConnectionManager.h"
#include "flow/GameModeHolder.h"
#include "flow/SceneTransitionManager.h"
#include "flow/meta/StageManager.h"
#include "flow/meta/TutorialService.h"
#include "platform/hosted/GameAnalyticsClient.h"
#include "platform/hosted/GameServicesClient.h"
#include "services/account/IdfaInit.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsService.h"
#include "services/debug/DebugOptions.h"
#include "services/notifications/NotificationsService.h"

namespace Game {

namespace {

constexpr const char* CloudSaveName = "testSaveGame";

// Nothing depends on the outcome.
Task<> SignIn(SignInMode mode) {
    GameServicesClient& client = GameServicesClient::Get();
    const SignInStatus status = co_await client.SignIn(mode);
    if (status != SignInStatus::Success)
        co_return OrrowinLogger::Log("[GameFlow] Game services sign-in failed: " + EnumName(status));

    // From here the sign-in has succeeded, so the cloud save is opened only for a signed-in
    // player.
    OrrowinLogger::Log("[GameFlow] The player is signed in to game services");
    const bool isOpen = co_await client.OpenSavedGame(CloudSaveName);
    OrrowinLogger::Log(isOpen ? "[GameFlow] Cloud save opened" : "[GameFlow] Error opening the cloud save");
}

// Only a returning player without a run to resume sees the menu first.
void FirstTransition() {
    Services::Get<AdsManager>();
    // All three conditions must hold for the menu. A player who has done the HOW_TO_MOVE step but
    // has a stored run to load goes straight to the game, as does a newcomer, and DevGameMode
    // skips the menu whatever the other two say.
    const bool toMenu = GameModeHolder::CurrentGameMode != GameModeType::DevGameMode &&
                        Services::Get<TutorialService>().HasPlayedTutorial(TutorialStep::HOW_TO_MOVE) &&
                        !Services::Get<GameRunService>().IsLoadRequested();
    SceneTransitionManager::Instance()->Transition(toMenu ? TransitionStates::IntroToMain
                                                          : TransitionStates::IntroToGame);
}

} // namespace

void InitializationManager::OnEnable() {
    GameModeHolder::OnGameModeSelected.Subscribe(this, &InitializationManager::OnGameModeSelected);
}

void InitializationManager::OnDisable() {
    GameModeHolder::OnGameModeSelected.Unsubscribe(this);
}

Task<> InitializationManager::InitializationAsync() {
    OrrowinLogger::Log("[GameFlow] InitializationManager started...");
    // Where consent is set, it is awaited before the first tracking events below are sent.
    if (consent)
        co_await consent->Initialize();

    auto& analytics = Services::Get<AnalyticsService>();
    analytics.TrackFtuxSplashLoading();
    analytics.TrackSplashLoading();

    const std::optional<std::string> latestVersion = co_await FirebaseInitializer::InitializeFirebaseAsync();
    OrrowinLogger::Log("[GameFlow] Latest version: " + latestVersion.value_or("unknown"));
    for (VersionChecker* checker : FindAll<VersionChecker>())
        checker->Initialize();

    const std::string deviceType = co_await DeviceManager::Instance()->StartLoadingDeviceIDsAsync();
    // These names steer the rest of start-up: the stage set-up is loaded by one of them, and the
    // debug options, game data and analytics dimensions take the others. Nothing that reads them
    // may move above this line.
    const ConfigurationNames names = co_await RemoteConfigManager::Instance()->LoadRemoteConfigDataAsync();
    co_await StageManager::Instance()->Initialize(names.stageSetupName);

    auto& options = Services::Get<DebugOptions>();
    options.GameDBName.Set(names.databaseName);
    options.RemoteConfig.Set(names.configName);
    GameDataManager::GameDataFirebaseJSON = names.databaseName;

    analytics.TrackCustomDimensions(names.databaseName, deviceType, names.configName);
    Services::Get<NotificationsService>().InitService();

    GameServicesClient::Get().Activate();
    // Started but not awaited, so a slow or refused sign-in does not hold up start-up.
    StartTask(SignIn(SignInMode::Automatic));

    // Subscribing comes before Initialize, so a report made during that call is not missed.
    GameAnalyticsClient::Get().OnInitialized.Subscribe(this, &InitializationManager::OnAnalyticsStarted);
    GameAnalyticsClient::Get().Initialize();
}

// The result is ignored on purpose of the flag: a failed analytics start also sets IsInitialized,
// and whatever waits for it can go on.
void InitializationManager::OnAnalyticsStarted(bool /*succeeded*/) {
    IsInitialized = true;
    OrrowinLogger::Log("[GameFlow] InitializationManager finished...");
}

void InitializationManager::TryToAuthenticate() {
    StartTask(SignIn(SignInMode::Manual));
}

// Also serves as a callback of the connection check, so it may run several times for one choice of
// mode. InternetCheckDone is set only once the check has passed: a failed attempt leaves it false
// and the next call checks again, while calls after a pass return at once and start no second
// transition.
void InitializationManager::OnGameModeSelected() {
    if (ConnectionManager::InternetCheckDone)
        return;
    bool isLocalDataExists = false;
    if (!ConnectionManager::CheckInternetConnection(
            FirstTransition, [this] { OnGameModeSelected(); }, isLocalDataExists))
        return;
    ConnectionManager::InternetCheckDone = true;
    FirstTransition();
}

} // namespace Game
