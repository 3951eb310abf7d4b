// The player's experience, from a gem to the upgrade screen and back.
#include "combat/characters/HapticsService.h"
#include "combat/characters/PlayerEvents.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerService.h"
#include "combat/characters/UpgradeGlow.h"
#include "combat/pickups/CollectibleManager.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/OrrowinLogger.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyEvents.h"
#include "enemies/EnemyManager.h"
#include "platform/audio/AudioService.h"
#include "platform/ui/UIStateService.h"

namespace Game {

// A gem picked up while he is dying is lost, with no event and no haptic.
void PlayerManager::AddXp(int xp) {
    if (_isDying)
        return;
    auto& stats = Services::Get<PlayerService>();
    // Listeners get the experience held before this gain, because CurrentXp is written further
    // down.
    PlayerEvents::OnPlayerGainExperience.Invoke(stats.CurrentXp.Value());
    HapticsService::DoHaptic(HapticPreset::LightImpact);

    // The sum is made in double, where two ints cannot overflow, and only then brought back to
    // int.
    const int total = ToInt(static_cast<double>(stats.CurrentXp.Value()) + xp);
    // With 3 of 5 held, a gem of 1 stores 4, while a gem of 2 or of 50 reaches the maximum and
    // gives one level.
    if (total < stats.MaxXp.Value())
        stats.CurrentXp.Set(total);
    else
        LevelUp();
}

void PlayerManager::LevelUp() {
    auto& stats = Services::Get<PlayerService>();
    stats.CurrentLevel.Set(stats.CurrentLevel.Value() + 1);
    // Reads CurrentLevel, so the level has to be raised first or the old maximum would stay.
    SetMaxXp();
    // The card is owed from this moment, before the screen opens, and OnLevelUpChosen takes it off
    // again.
    ++_levelUpsOwed;

    EnemyEvents::OnWarningStart.Invoke(nullptr);
    Services::Get<UIStateService>().SetState(EnemyManager::Instance()->bossWarningUIState, true);
    // A duration of zero leaves out both the object and the signal, but WaitForLevelUp still runs,
    // since it opens the upgrade screen.
    _preLevelUpObject->SetActive(_preLevelUpVFXDuration != 0);
    if (_preLevelUpVFXDuration != 0)
        PreLevelUp.Invoke();

    // The pause is requested in this object's name, and WaitForLevelUp must free it with the same
    // key.
    Services::Get<TimeService>().RequestPause(this);
    StartRoutine(WaitForLevelUp());
    stats.CurrentXp.Set(0);
}

void PlayerManager::SetMaxXp() {
    auto& stats = Services::Get<PlayerService>();
    const int level = stats.CurrentLevel.Value();
    stats.MaxXp.Set(CollectibleManager::Instance()->GetMaxXpForLevel(level));
    OrrowinLogger::Log(fmt::format("Level {}: SetMaxXp {}", level, stats.MaxXp.Value()));
}

// The upgrade screen takes over with a pause of its own.
Routine PlayerManager::WaitForLevelUp() {
    co_await WaitForSeconds(_preLevelUpVFXDuration);
    _preLevelUpObject->SetActive(false);
    Services::Get<TimeService>().FreePause(this);
    PlayerEvents::OnPlayerLevelUp.Invoke(Services::Get<PlayerService>().CurrentLevel.Value());
    Services::Get<UIStateService>().SetState(_uiUpgradePopupState, true);
}

// Replaces the debt instead of adding to it, and opens the screen directly, without the flourish
// or OnPlayerLevelUp. A count of zero clears the debt and leaves the screen alone.
void PlayerManager::OweLevelUps(int count) {
    _levelUpsOwed = count;
    if (count > 0)
        Services::Get<UIStateService>().SetState(_uiUpgradePopupState, true);
}

void PlayerManager::OnUpgradeLevelDone(WeaponType type) {
    OrrowinLogger::Log("OnUpgradeLevelDone");
    Services::Get<UIStateService>().SetState(_uiWarningPopupState, true);
    // The conditional yields the counter itself, so the increment lands on the one that
    // TrackGameEvents will report.
    ++(Game::WeaponsHandler::IsPassiveWeapon(type) ? NumPassiveUpgradesForPlayer : NumActiveUpgradesForPlayer);
    Engine::Get<AudioService>().Play(_playerupgradeSound);
    ShowUpgradeGlow(*_upgradeObject);
}

} // namespace Game
