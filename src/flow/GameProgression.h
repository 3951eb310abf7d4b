#pragma once

#include "combat/weapons/WeaponType.h"
#include "core/Singleton.h"
#include "enemies/DamageType.h"
#include "platform/async/Future.h"

namespace Game {

class EnemyBase;
class ICharacter;
class WeaponsHandler;

// The rules of a run: its start, the revive offer, victory and defeat with their unlocks and payouts, and when the
// companion may talk. Screens only forward the player's choices here. Every scene has its own, so what it counts starts
// afresh with each run.
class GameProgression : public Singleton<GameProgression> {
public:
    // Initialize replaces these with the run's game attributes.
    float ReviveTimeTrigger = 0;    // seconds of level time before which a death is final
    float ReviveCount = 5;          // offers in one run
    float ReviveCountdownTime = 15; // seconds
    float RevivePrice = 50;         // hard currency

    void Awake() override;
    void OnDestroy() override;

    void Initialize();
    void StartRun();

    // Main menu
    void OnMainMenu_ClickStart(int levelIndex);
    void OnMainMenu_ConfirmLevelSelection(int levelIndex);
    bool IsUnlocked(int levelIndex) const;
    int GetMaxStage() const;

    // During the run
    bool OkToDisplayBanter() const;
    // Seconds until the last wave row; -1 without one.
    float GetLevelDuration() const;
    void OnTutorialMovePlayed();
    bool HasPlayedTutorialMove() const;
    void UpgradeStart(int level);
    // `aico` is null in a run without a companion.
    void UpgradeEnd(ICharacter& character, WeaponType weaponType, WeaponsHandler* player, WeaponsHandler* aico);
    void OnChestPickUp();
    void OnChestSpin();
    void OnChestSpinDone();
    void OnChestPopupClose();

    // Death and revival
    void OnRequestRevive();
    void WatchAdToRevive();
    void OnRevive(bool wasAd);
    // The rules hold no ad handlers of their own, so there is nothing to undo.
    void UnregisterAds() {}

    // The end of the run. Whichever of victory, defeat and leaving comes first settles it; later ones pay nothing.
    void OnLevelEnded();
    void OnGameEnded();
    void OnPause_Restart();
    void OnVictoryPanelShown();
    void OnVictoryPanel_OnContinue();
    void OnGameOverPanelShown();
    void OnDefeatPanel_OnGoToMainMenu();
    void OnDefeatPanel_RestartGame();
    // The game quits while the player lies fallen, on the revive offer or before it.
    void OnQuitWhileFallen();
    bool IsRunSettled() const { return _isSettled; }
    bool IsDefeatShown() const { return _isDefeatShown; }
    bool IsCompanionAlive() const;
    void TrackGameEvents();
    void ResetGameEvents();

    // For testers
    void UnlockAll();
    void TestUnlocking();

private:
    void GrantStartingCurrency();
    // False when the run was settled before.
    bool Settle();
    void OnPreLevelUp();
    void OnEnemyBossKilled(EnemyBase& boss, DamageType damageType, Vec3 direction);
    Task<> OpenAfterDeath(bool offersRevive);
    Task<> DiscardStoredRunWhenPaid(Future<> payout);
    Task<> UnlockEveryStage();

    float _preLevelUpVignetteIntensity = 0.5f;
    int _revivesUsed = 0;
    bool _isInRun = false;
    bool _isUpgrading = false;
    bool _isInRunMenu = false;
    bool _isSettled = false;
    bool _isDefeatShown = false;
};

} // namespace Game
