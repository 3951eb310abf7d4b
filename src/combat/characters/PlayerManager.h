#pragma once

#include <string>

#include "combat/characters/ICharacter.h"
#include "core/Singleton.h"
#include "enemies/DamageType.h"
#include "platform/Forward.h"
#include "platform/ui/UIState.h"

namespace Game {

class EnemyBase;
class PlayerMoveController;
class SpriteFlash;
struct ScriptablePlayerConfig;

// The gunslinger: his health, experience, level-ups, death and revival, and the tally of the run's kills. The numbers
// that others watch live in PlayerService, and walking is PlayerMoveController's.
class PlayerManager final : public Singleton<PlayerManager>, public ICharacter {
public:
    // A level has been reached, and the flourish before the upgrade screen begins.
    static inline Signal<> PreLevelUp;

    // Set by the builder
    Ref<CircleCollider> _magnetCollider;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteFlash> _spriteFlash;
    Ref<Game::WeaponsHandler> _weaponsHandler; // the first among the children when not set
    Ref<SceneObject> _deathObject, _upgradeObject, _preLevelUpObject, _stepSmokeVFX;
    std::string _playerupgradeSound, _playerDeathSound;
    UIState _uiUpgradePopupState, _uiWarningPopupState;

    Ref<Game::PlayerMoveController> PlayerMoveController;

    // For the run's analytics
    int NumActiveUpgradesForPlayer = 0, NumPassiveUpgradesForPlayer = 0;
    int NumActiveUpgradesForAICO = 0, NumPassiveUpgradesForAICO = 0;
    bool FightingMiniBoss = false, FightingFinalBoss = false;

    bool CanRevive = true;
    bool showDebug = false;

    // Once a run, when the game database and the weapons are ready.
    void Initialize();
    // Raises one level at most, and drops what is left over.
    void AddXp(int xp);
    void KillPlayer();
    void Push(Vec3 force);
    // Fades out and comes back at a random place nearby.
    void SetupTeleport();

    void CountEnemyDeath(EnemyBase& enemy, DamageType type, Vec3 direction);
    // Every death but those by the companion's weapons.
    Observable<int>& EnemiesKilledTotal() { return _enemiesKilledTotal; }
    int GetWeaponKillsTotal() const { return _weaponKillsTotal; }
    int GetMagicKillsTotal() const { return _magicKillsTotal; }
    int GetCollisionKillsTotal() const { return _collisionKillsTotal; }
    // Sends the summary of the run to analytics.
    void TrackGameEvents();
    void ResetTrackGameEvents();

    bool PlayerIsDeath() const { return _isDying; }
    // Levels reached whose card the player has yet to choose.
    int LevelUpsOwed() const { return _levelUpsOwed; }
    // For a resumed run: opens the level-up screen for a card that the stored run was owed.
    void OweLevelUps(int count);
    // The level-up screen has given a card.
    void OnLevelUpChosen() { _levelUpsOwed = std::max(_levelUpsOwed - 1, 0); }
    bool IsLookingLeft() const;
    bool UsePredefinedBanters() const { return _usePredefinedBanters; }
    ScriptablePlayerConfig& Config() const;
    int MaxHealthCalculation() const;
    int SpireHealth() const;

    // ICharacter
    int Id() const override { return _id; }
    SceneObject& Transform() const override { return Host(); }
    Platform::Rigidbody* Rigidbody2D() const override;
    Game::Inventory* Inventory() const override { return _inventory; }
    Game::WeaponsHandler* WeaponsHandler() const override { return _weaponsHandler; }
    Game::GameCharacterData* GameCharacterData() const override { return _gameCharacterData; }
    bool IsActive() const override { return Host().IsActive(); }
    Vec2 Direction() const override;
    Vec2 TargetDirection() const override;
    Vec2 FacingDirection() const override { return _facingDirection; }
    Observable<int>& CurrentHealth() override;
    Observable<int>& MaxHealth() override;
    void IncreaseHealth(int amount, bool showNumber) override;
    void SetMaxHealthMultiplier(float multiplier) override;
    void TakeDamage(int damage) override;
    void Revive() override;
    Signal<>& OnDeath() override;
    Signal<>& OnRevive() override;
    float HealthBarScaleFactor() const override { return 4; }
    void MagnetRange(float range) override;
    int SpireDamage() const override;
    void OnUpgradeLevelDone(WeaponType type) override;
    CharacterStats& Stats() override { return _stats; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void OnDestroySpecific() override;
    void ReadGameAttributes();
    void UpdateFacingDirection(Vec2 input);
    void LevelUp();
    void SetMaxXp();
    void SetDying(bool isDying);
    void Teleport(Vec3 target, SceneObject& baseEffect, SceneObject& targetEffect);
    Routine WaitForLevelUp();
    Routine PlayerHPTracker();
    Routine DisplayBanterAboutPlayerLLM();

    int _id = 0;
    Game::GameCharacterData* _gameCharacterData = nullptr;
    Game::Inventory* _inventory = nullptr;
    CharacterStats _stats;
    Vec2 _facingDirection{};
    bool _isInitialized = false;
    bool _isDying = false;
    int _levelUpsOwed = 0;
    float _preLevelUpVFXDuration = 1; // seconds
    bool _useBanterServiceLLM = false;
    bool _usePredefinedBanters = false;

    Observable<int> _enemiesKilledTotal;
    int _weaponKillsTotal = 0, _magicKillsTotal = 0, _collisionKillsTotal = 0;
    int _enemiesKilledByAICO = 0;
};

} // namespace Game
