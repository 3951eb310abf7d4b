#include "flow/GameManager.h"

#include "combat/characters/PlayerManager.h"
#include "combat/pickups/CollectibleManager.h"
#include "combat/weapons/WeaponManager.h"
#include "companion/CompanionManager.h"
#include "companion/FSMLogger.h"
#include "core/OrrowinLogger.h"
#include "core/assets/AddressableAssetsCatalogManager.h"
#include "core/assets/ConfigMap.h"
#include "core/pools/PoolManager.h"
#include "core/save/GameRunService.h"
#include "core/time/Physics2DSimulationManager.h"
#include "core/time/TimeService.h"
#include "data/GameDataManager.h"
#include "data/rendering/RenderingManager.h"
#include "enemies/EnemyManager.h"
#include "enemies/pathfinding/MovementManager.h"
#include "enemies/waves/LevelManager.h"
#include "flow/GameModeHolder.h"
#include "flow/GameProgression.h"
#include "flow/RunSnapshot.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIStateService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/notifications/NotificationsService.h"

namespace Game {
namespace {

constexpr std::array<Event<>*, GameManager::NeededLoadCount> Loads{
    &PoolEvents::OnPoolReady, &AddressableEvents::OnWeaponConfigLoaded, &AddressableEvents::OnLevelAssetsLoaded,
    &AddressableEvents::OnCollectibleConfigLoaded};

int LevelCountOf(WeaponType type) {
    const WeaponDataMap& weapons = GameDataManager::Instance()->GameDataInstance().WeaponDataMap;
    return weapons.contains(type) ? static_cast<int>(weapons.at(type).levels.size()) : 0;
}

} // namespace

bool GameManager::IsEveryTuningRead() {
    return ConfigMap::playerConfig && ConfigMap::levelConfig && ConfigMap::enemyConfig && ConfigMap::enemyBossConfig &&
           ConfigMap::collectiblesConfig && ConfigMap::weaponConfig && ConfigMap::cameraConfig && ConfigMap::vfxConfig;
}

void GameManager::OnEnable() {
    for (Event<>* loaded : Loads)
        loaded->Subscribe(this, &GameManager::OnAssetLoaded);
    GameModeHolder::OnGameModeSelected.Subscribe(this, &GameManager::InitializeIfDue);
}

void GameManager::OnDisable() {
    for (Event<>* loaded : Loads)
        loaded->Unsubscribe(this);
    GameModeHolder::OnGameModeSelected.Unsubscribe(this);
}

void GameManager::Start() {
    if (IsEveryTuningRead())
        return;
    Console::LogError("[GameFlow] The run cannot start: a file of content/config could not be read");
    _isInitializationStarted = true;
}

void GameManager::OnAssetLoaded() {
    if (++_loadedAssetsCount != NeededLoadCount || !GameModeHolder::GameModeSelected)
        return;
    OrrowinLogger::Log("All assets loaded");
    InitializeIfDue();
}

void GameManager::InitializeIfDue() {
    if (_isInitializationStarted || _loadedAssetsCount != NeededLoadCount || !GameModeHolder::GameModeSelected)
        return;
    _isInitializationStarted = true;
    Initialize();
}

void GameManager::Initialize() {
    OrrowinLogger::IsLogDataTrackingEnabled = IsLogDataTrackingEnabled;
    OrrowinLogger::IsLogDPassiveSkillsEnabled = IsLogDPassiveSkillsEnabled;
    OrrowinLogger::IsLogEnemiesEnabled = IsLogEnemiesEnabled;
    OrrowinLogger::IsLogFSMEnabled = IsLogFSMEnabled;
    if (FSMLogger* stateLog = FSMLogger::Instance())
        stateLog->active = IsLogFSMEnabled;

    OrrowinLogger::Log("[GameFlow] GameManager.Initialize:");
    Services::Get<Physics2DSimulationManager>();
    GameDataManager::Instance()->InitializeGameDataManager(this, [this] { OnGameDataLoaded(); });
}

void GameManager::OnGameDataLoaded() {
    OrrowinLogger::Log("[GameFlow] InitializeGameDataManager done...");
    try {
        if (bool isOn = true; GameDataManager::Instance()->TryGetGameAttributeSlow("ShopEnabled", isOn))
            IsShopEnabled = isOn;
        CompanionManager::Instance()->Initialize();
        EnemyManager::Instance()->Initialize();
        CollectibleManager::Instance()->InitializeCollectibleManager();
        GameProgression::Instance()->Initialize();
    } catch (const std::exception&) {
        // These are the first to read the game attributes, so this is where a malformed one shows.
        Console::LogCurrentException("the start of the run");
        return GameDataManager::OnLoadFailed.Invoke();
    }
    GameProgression::Instance()->StartRun();
    Services::Get<NotificationsService>().TriggerComeBackNotifications();

    // Only a run that the player chose to resume: one that was not offered, such as from another database, is no
    // concern of this run's, whose store may replace it.
    auto& storedRuns = Services::Get<GameRunService>();
    if (storedRuns.IsLoadRequested()) {
        storedRuns.ValidateWeaponLevels(LevelCountOf);
        if (const float length = GameProgression::Instance()->GetLevelDuration(); length > 0)
            storedRuns.ValidateTime(length);
    }
    if (storedRuns.IsLoadRequested() && storedRuns.GetBattleGameData())
        StartTask(ResumeRun(*storedRuns.GetBattleGameData()));
    else
        StartLevel(std::nullopt);
}

void GameManager::StartLevel(std::optional<float> resumeTime) {
    OrrowinLogger::Log("[GameFlow] InitializeLevelManager start...");
    LevelManager::Instance()->InitializeLevelManager([this, resumeTime] { OnLevelStarted(!resumeTime); }, resumeTime);
}

void GameManager::OnLevelStarted(bool isFreshRun) {
    OrrowinLogger::Log("[GameFlow] InitializeLevelManager done...");
    MovementManager::Instance()->ResetWalkability();
    WeaponManager::Instance()->Initialize();
    if (PlayerManager* player = PlayerManager::Instance())
        player->Initialize();
    OrrowinLogger::Log("[GameFlow] playerManager?.Initialize() done...");
    RenderingManager::Instance()->InitializeRenderingManager();
    _isGameReady = true;
    OrrowinLogger::Log("[GameFlow] InitializeLevelManager: IsGameReady = true");

    if (isFreshRun)
        CollectibleManager::Instance()->GenerateGemsAroundPlayer();
}

Task<> GameManager::ResumeRun(BattleGameData run) {
    _isRestoring = true;
    co_await NextFrame();
    OrrowinLogger::Log(fmt::format("Game Run Cache Loaded, time: {}", run.Time));
    Services::Get<UIStateService>().SetState(pauseState, true);
    Services::Get<TimeService>().Initialize(run.Time);
    StartLevel(run.Time);

    // The level's start resets the player and hands out the first weapons, so the stored ones must come after it.
    co_await WaitUntil([this] { return _isGameReady; });
    co_await NextFrame();
    RunSnapshot::Restore(run);
    _isRestoring = false;
}

void GameManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus)
        return;
    Services::Get<AnalyticsService>().TrackAppLoseFocus();
    if (Services::Get<GameRunService>().IsSaveRunServiceEnabled())
        SaveGameRun();
}

void GameManager::SaveGameRun() {
    // Earlier it would overwrite a good snapshot with a blank run; later it would offer a paid run again.
    GameProgression& rules = *GameProgression::Instance();
    if (!_isGameReady || _isRestoring || rules.IsRunSettled())
        return;
    // A lost run is not stored: what its screen shows is taken home now, as the game may not come back.
    if (rules.IsDefeatShown())
        return rules.OnGameEnded();
    // Nor is a fallen player, on the revive offer: the run stored before the fall stands.
    if (const PlayerManager* player = PlayerManager::Instance(); player && player->PlayerIsDeath())
        return;
    Services::Get<GameRunService>().Store(RunSnapshot::Capture());
}

// A quit warns as the loss of focus does on a phone, which may end the game without a word. A fallen player's run is
// not stored but settled, since a run is only stored live.
void GameManager::OnApplicationQuit() {
    if (const PlayerManager* player = PlayerManager::Instance(); _isGameReady && player && player->PlayerIsDeath())
        GameProgression::Instance()->OnQuitWhileFallen();
    else if (Services::Get<GameRunService>().IsSaveRunServiceEnabled())
        SaveGameRun();
    Services::Get<AnalyticsService>().TrackAppQuitEvent();
    Singleton::OnApplicationQuit();
    Services::Shutdown();
}

void GameManager::Update() {
    _frameRate.AddFrame(Clock::DeltaTime());
}

// Above the next wave and the companion's log, which are shown with it.
void GameManager::OnGUI() {
    if (ShowDebug)
        Overlay::Label({10, Screen::Height() - 560},
                       fmt::format(": AvgFPS30s = {}  \n LowestFPS30s {}", AvgFPS30s(), LowestFPS30s()), Colors::Green,
                       std::floor(Screen::Height() / 50));
}

} // namespace Game
