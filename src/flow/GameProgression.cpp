/*
 * Keeps the rules of a run from its start to its payout. StartRun clears the flags; after that a
 * boss's death leads to OnLevelEnded, while the player's goes through OnRequestRevive to the
 * revive or the defeat screen. Victory and defeat both pass Settle, which lets only the first
 * caller through, so that a run is paid once. They then start the payout and drop the stored
 * snapshot after it. The menu and upgrade flags, set by the screens' callbacks, tell whether
 * banter may be shown.
 */
#include "flow/GameProgression.h"

#include "combat/camera/CameraManager.h"
#include "combat/characters/CharacterService.h"
#include "combat/characters/GameCharacterData.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerService.h"
#include "combat/effects/EffectManager.h"
#include "combat/pickups/CollectibleManager.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/OrrowinLogger.h"
#include "core/currency/CurrencyIds.h"
#include "core/currency/CurrencyService.h"
#include "core/currency/GameRunCurrencyService.h"
#include "core/save/GameRunService.h"
#include "core/save/SaveService.h"
#include "core/time/TimeService.h"
#include "data/GameDataManager.h"
#include "enemies/EnemyEvents.h"
#include "enemies/EnemyManager.h"
#include "enemies/waves/LevelManager.h"
#include "flow/GameManager.h"
#include "flow/GameModeHolder.h"
#include "flow/SceneTransitionManager.h"
#include "flow/meta/MicroAchievementsService.h"
#include "flow/meta/StageManager.h"
#include "flow/meta/TutorialService.h"
#include "flow/meta/Unlocks.h"
#include "platform/base/Text.h"
#include "platform/ui/UIStateService.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {
namespace {

constexpr float StartingHardCurrency = 150;
constexpr float DeathSceneSeconds = 2; // before a screen covers the fall

AnalyticsService& Analytics() {
    return Services::Get<AnalyticsService>();
}

int Kills() {
    return PlayerManager::Instance()->EnemiesKilledTotal().Value();
}

int LevelSeconds() {
    return Services::Get<TimeService>().LevelTimeInt.Value();
}

void Show(UIState screen) {
    Services::Get<UIStateService>().SetState(screen, true);
}

void Go(TransitionStates transition) {
    SceneTransitionManager::Instance()->Transition(transition);
}

void DiscardStoredRun() {
    Services::Get<GameRunService>().ClearSavedData();
}

void WriteSave() {
    Services::Get<SaveService>().Save();
}

void SpecialUnlocksAfterLevel1() {
    Unlocks::UnlockFeature(Unlocks::Spire);
    Unlocks::UnlockCharacter(Unlocks::Clara);
}

void RecordSurvival(int seconds) {
    Services::Get<MicroAchievementsService>().UpdateLongestSurvivalTime(
        LevelManager::RetrieveLevelName(LevelManager::Instance()->CurrentLevel), static_cast<float>(seconds));
}

// Only a victory earns the stage's full length.
void RecordDefeatSurvival() {
    // With a final wave at second 600, a fall at second 700 is recorded as 599 and one at second
    // 200 as 200.
    RecordSurvival(std::min(LevelSeconds(), LevelManager::Instance()->GetFinalWave().Time - 1));
}

} // namespace

void GameProgression::Awake() {
    EnemyEvents::OnEnemyBossKilled.Register<&GameProgression::OnEnemyBossKilled>(this);
    PlayerManager::PreLevelUp.Register<&GameProgression::OnPreLevelUp>(this);
    GrantStartingCurrency();
}

// Both events were given this object in Awake, so they must let go of it before it is gone.
void GameProgression::OnDestroy() {
    EnemyEvents::OnEnemyBossKilled.Unregister<&GameProgression::OnEnemyBossKilled>(this);
    PlayerManager::PreLevelUp.Unregister<&GameProgression::OnPreLevelUp>(this);
}

// The tutorial step serves as the mark that the gift was given, so later launches return early.
void GameProgression::GrantStartingCurrency() {
    auto& tutorial = Services::Get<TutorialService>();
    if (tutorial.HasPlayedTutorial(TutorialStep::RECEIVE_INITIAL_HARCOINS))
        return;
    // Marked before the grant, so the save that the grant forces already finds the mark set.
    tutorial.SetPlayedTutorial(TutorialStep::RECEIVE_INITIAL_HARCOINS);
    Services::Get<CurrencyService>().AddCurrencyAmount(CurrencyIds::HardCurrency, StartingHardCurrency,
                                                       /*forceSave=*/true);
}

// The results of the lookups are ignored, so an attribute the database lacks is no error. A
// malformed one throws, which GameManager catches around this call and reports as a failed load.
// This must therefore run before StartRun.
void GameProgression::Initialize() {
    const GameDataManager& data = *GameDataManager::Instance();
    data.TryGetGameAttributeSlow("ReviveTimeTrigger", ReviveTimeTrigger);
    data.TryGetGameAttributeSlow("ReviveCount", ReviveCount);
    data.TryGetGameAttributeSlow("ReviveCountdownTime", ReviveCountdownTime);
    data.TryGetGameAttributeSlow("RevivePrice", RevivePrice);
    data.TryGetGameAttributeSlow("PreLevelUpVignetteIntensity", _preLevelUpVignetteIntensity);
}

// Runs for a fresh and for a resumed run alike; for the latter GameManager afterwards sets the
// clock again, to the stored time.
void GameProgression::StartRun() {
    Services::Get<TimeService>().Initialize();
    Services::Get<GameRunCurrencyService>().StartRun();
    Services::Get<GameRunService>().BeginRun();
    Analytics().TrackStageStart();
    _isInRun = true;
    _isInRunMenu = false;
    // Makes Settle ready for the new run. Left set, the flag would turn the next victory or defeat
    // into a call that does nothing.
    _isSettled = _isDefeatShown = false;
}

// Main menu

void GameProgression::OnMainMenu_ClickStart(int levelIndex) {
    GameModeHolder::LevelChoice = levelIndex;
    // The stage is chosen first, so that whatever the start sets off sees the new choice.
    StartRun();
    Analytics().TrackStage1stVisit(levelIndex);
    Go(TransitionStates::MainToGame);
}

void GameProgression::OnMainMenu_ConfirmLevelSelection(int levelIndex) {
    GameModeHolder::LevelChoice = levelIndex;
}

bool GameProgression::IsUnlocked(int levelIndex) const {
    // The first stage is open without a record. The others are looked up by level name, not by
    // index, so the names must stay stable for saves to keep their unlocks.
    return levelIndex == 0 ||
           Services::Get<SaveService>().Record().UnlockedStages.Contains(LevelManager::RetrieveLevelName(levelIndex));
}

int GameProgression::GetMaxStage() const {
    return StageManager::Instance()->GetStageCount();
}

// During the run

bool GameProgression::OkToDisplayBanter() const {
    PlayerManager* player = PlayerManager::Instance();
    return player && player->CurrentHealth().Value() > 0 && _isInRun && !_isUpgrading && !_isInRunMenu;
}

// The length is the time of the last entry, which relies on the entries being in order of time.
// Without level data it is -1, and GameManager checks a stored time only against a length above 0.
float GameProgression::GetLevelDuration() const {
    const GameDataManager* data = GameDataManager::Instance();
    if (!data || data->GameDataInstance().LevelData.Data.empty())
        return -1;
    return static_cast<float>(data->GameDataInstance().LevelData.Data.back().Time);
}

void GameProgression::OnTutorialMovePlayed() {
    _isInRunMenu = true;
    Services::Get<TutorialService>().SetPlayedTutorial(TutorialStep::HOW_TO_MOVE);
}

bool GameProgression::HasPlayedTutorialMove() const {
    return Services::Get<TutorialService>().HasPlayedTutorial(TutorialStep::HOW_TO_MOVE);
}

void GameProgression::OnPreLevelUp() {
    OrrowinLogger::Log("OnPreLevelUp");
    // Set here and again in UpgradeStart; UpgradeEnd clears both flags, and banter stays silent
    // until then.
    _isUpgrading = _isInRunMenu = true;
    EffectManager::Instance()->SetVignetteIntensityColor(Colors::Black, _preLevelUpVignetteIntensity);
}

void GameProgression::UpgradeStart(int level) {
    _isUpgrading = _isInRunMenu = true;
    Analytics().TrackFtuxStage1LevelUpTutSelectCharacter();
    Analytics().TrackLevelUpStarted(level);
}

void GameProgression::UpgradeEnd(ICharacter& character, WeaponType weaponType, WeaponsHandler* player,
                                 WeaponsHandler* aico) {
    const int level = Services::Get<PlayerService>().CurrentLevel.Value();
    CameraManager::Instance()->EndCelebration();
    OrrowinLogger::Log("OnPostLevelUp");
    EffectManager::Instance()->SetVignetteIntensityColor(Colors::Black, 0);

    // A missing handler counts as 0 weapons, so a run without a companion can still be reported.
    const auto active = [](WeaponsHandler* of) { return of ? static_cast<int>(of->ActiveWeapons.size()) : 0; };
    const auto passive = [](WeaponsHandler* of) { return of ? static_cast<int>(of->PassiveWeapons.size()) : 0; };
    Analytics().TrackFtuxStage1FTUXComplete();
    // Spaces become underscores for the analytics: "Iron Fox" is sent as "Iron_Fox".
    Analytics().TrackLevelUpSelection(ReplaceAll(character.GameCharacterData()->characterName, " ", "_"),
                                      EnumName(weaponType), level);
    Analytics().TrackLevelUpSkillCounts(active(player), active(aico), passive(player), passive(aico), level);
    _isUpgrading = _isInRunMenu = false;
}

void GameProgression::OnChestPickUp() {
    Analytics().TrackChestPickUp();
}

void GameProgression::OnChestSpin() {
    Analytics().TrackChestSpin();
}

void GameProgression::OnChestSpinDone() {
    Analytics().TrackChestSpinDone();
}

void GameProgression::OnChestPopupClose() {
    Analytics().TrackChestPopupClose();
}

// Death and revival

void GameProgression::OnRequestRevive() {
    // Take a trigger of 60 seconds and a count of 1. A fall at second 40 gets no offer and leaves
    // the counter alone. One at 90 gets an offer and raises the counter to 1. The next, at 120, is
    // refused, which sets the counter back to 0 and leads to the defeat screen.
    const bool isLateEnough = static_cast<float>(LevelSeconds()) >= ReviveTimeTrigger;
    const bool offersRevive = isLateEnough && static_cast<float>(_revivesUsed) < ReviveCount;
    if (isLateEnough)
        _revivesUsed = offersRevive ? _revivesUsed + 1 : 0;
    StartTask(OpenAfterDeath(offersRevive));
}

Task<> GameProgression::OpenAfterDeath(bool offersRevive) {
    // Requested before the wait, so that the ad can load while the death scene plays.
    if (offersRevive)
        Services::Get<AdsManager>().LoadRewardedAd();
    co_await WaitForSeconds(DeathSceneSeconds);
    if (_isSettled) // the boss fell too, or the player has left
        co_return;
    const GameManager& game = *GameManager::Instance();
    Show(offersRevive ? game.reviveState : game.gameOverState);
}

void GameProgression::WatchAdToRevive() {
    _isInRunMenu = true;
    Analytics().TrackReviveAdStarted();
}

// The player is revived in the same way for an ad and for currency; the flag only picks the
// analytics event.
void GameProgression::OnRevive(bool wasAd) {
    _isInRunMenu = true;
    Services::Get<CharacterService>().Revive();
    if (wasAd)
        Analytics().TrackAdWatchedGameResume();
    else
        Analytics().TrackReviveWithCurrency();
}

// The end of the run

bool GameProgression::Settle() {
    _isInRun = false;
    // The exchange sets the flag and hands back its old value, so the first call of a run returns
    // true and later ones false.
    return !std::exchange(_isSettled, true);
}

void GameProgression::OnEnemyBossKilled(EnemyBase&, DamageType, Vec3) {
    // Any boss's death wins the stage; if several fall, Settle stops the repeats.
    OnLevelEnded();
}

void GameProgression::OnLevelEnded() {
    if (!Settle())
        return;
    OrrowinLogger::Log("OnLevelEnded");
    TrackGameEvents();
    Analytics().TrackStageComplete();
    Services::Get<TimeService>().ResetTimeFactor();

    const LevelManager& level = *LevelManager::Instance();
    if (level.CurrentLevel == 0)
        SpecialUnlocksAfterLevel1();
    RecordSurvival(level.GetFinalWave().Time);
    // Of 5 stages, winning index 3 unlocks index 4, while winning index 4 unlocks nothing more.
    if (level.CurrentLevel + 1 < level.GetStageCount())
        Unlocks::UnlockStage(LevelManager::RetrieveLevelName(level.CurrentLevel + 1));
    WriteSave();

    auto& wallet = Services::Get<GameRunCurrencyService>();
    // The reward is worked out before EndRun, whose payout it feeds. The victory screen does not
    // wait for that payout to finish.
    wallet.CalculateGameRunCurrencyOnCompleteLevel(Kills(), IsCompanionAlive());
    StartTask(DiscardStoredRunWhenPaid(wallet.EndRun()));
    Show(GameManager::Instance()->gameEndStateUI);
}

// Reached from the defeat panel's buttons, from a quit and from a loss of focus on the defeat
// screen. These can follow one another, and only the first pays.
void GameProgression::OnGameEnded() {
    if (!Settle())
        return;
    Analytics().TrackStageFail();
    Unlocks::UnlockFeature(Unlocks::Spire);
    TrackGameEvents();

    auto& wallet = Services::Get<GameRunCurrencyService>();
    wallet.CalculateGameRunCurrencyOnDeath(Kills(), IsCompanionAlive());
    // Comes after the tracking and the reward, which still need this run's counts.
    ResetGameEvents();
    StartTask(DiscardStoredRunWhenPaid(wallet.EndRun()));
}

// The payout and the unlocks before it reach the disk in one write, which also names the run as paid; only then does
// its snapshot go.
Task<> GameProgression::DiscardStoredRunWhenPaid(Future<> payout) {
    co_await payout;
    DiscardStoredRun();
}

void GameProgression::OnPause_Restart() {
    _isInRunMenu = true;
    // The result is not needed: leaving pays nothing. Settling still matters, as it keeps a later
    // boss kill from paying and a pending death screen from opening.
    Settle();
    DiscardStoredRun();
    Services::Get<TimeService>().FreePause(this);
    Go(TransitionStates::GameToMain);
}

void GameProgression::OnVictoryPanelShown() {
    _isInRunMenu = true;
    DiscardStoredRun();
}

void GameProgression::OnVictoryPanel_OnContinue() {
    _isInRunMenu = true;
    DiscardStoredRun();
    // Done on leaving the victory panel, whereas a defeat resets the counts as soon as it is
    // settled.
    ResetGameEvents();
    Go(TransitionStates::GameToMain);
}

void GameProgression::OnGameOverPanelShown() {
    // From here on, GameManager settles the run when focus is lost instead of storing it, and a
    // quit does not record the survival time again.
    _isInRunMenu = _isDefeatShown = true;
    Analytics().TrackDefeatPopupShow();
    RecordDefeatSurvival();
}

void GameProgression::OnDefeatPanel_OnGoToMainMenu() {
    _isInRunMenu = true;
    // Does nothing if a loss of focus has already settled the run; the transition follows either
    // way.
    OnGameEnded();
    Go(TransitionStates::GameToMain);
}

void GameProgression::OnDefeatPanel_RestartGame() {
    _isInRunMenu = true;
    OnGameEnded();
    // Goes straight back into the game without touching the chosen stage, so the same one is
    // played again.
    Go(TransitionStates::MainToGame);
}

// He cannot get up once the game has gone, and the next launch would find no run to offer, so the run ends as the
// revive offer's countdown ends it: lost, with what the screen showed as his taken home.
void GameProgression::OnQuitWhileFallen() {
    if (_isSettled)
        return;
    // The defeat panel records the time as it opens. On the revive offer, or before either screen,
    // that has not happened yet.
    if (!_isDefeatShown)
        RecordDefeatSurvival();
    OnGameEnded();
}

bool GameProgression::IsCompanionAlive() const {
    const auto& characters = Services::Get<CharacterService>().Characters;
    // The companion is taken to be the second character. With only the player present the count
    // fails first, so index 1 is never read out of range.
    return characters.Count() == 2 && characters[1]->CurrentHealth().Value() > 0;
}

void GameProgression::TrackGameEvents() {
    PlayerManager::Instance()->TrackGameEvents();
    EnemyManager::Instance()->TrackGameEvents();
    CollectibleManager::Instance()->TrackGameEvents();
}

void GameProgression::ResetGameEvents() {
    PlayerManager::Instance()->ResetTrackGameEvents();
    EnemyManager::Instance()->ResetTrackGameEvents();
    CollectibleManager::Instance()->ResetTrackGameEvents();
}

// For testers

void GameProgression::UnlockAll() {
    Unlocks::ReplayFirstVictory();
    StartTask(UnlockEveryStage());
}

Task<> GameProgression::UnlockEveryStage() {
    co_await WaitForSeconds(1);
    StageManager::Instance()->SetupMicroAchievementPerLevel();
    // Every stage is unlocked before the single save that follows the loop.
    for (int stage = 0; stage < GetMaxStage(); ++stage)
        Unlocks::UnlockStage(LevelManager::RetrieveLevelName(stage));
    WriteSave();
}

void GameProgression::TestUnlocking() {
    Unlocks::ReplayFirstVictory();
    // Saved at once, while UnlockAll leaves the save to its delayed task.
    WriteSave();
}

} // namespace Game
