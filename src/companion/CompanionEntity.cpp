// The companion's creation, health and rewards. Her walking is in CompanionEntityMovement.cpp.
#include "companion/CompanionEntity.h"

#include "combat/characters/AICOPlayerService.h"
#include "combat/characters/CharacterService.h"
#include "combat/characters/GameCharacterData.h"
#include "combat/characters/InventoryService.h"
#include "combat/characters/PlayerEvents.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerService.h"
#include "combat/characters/ScriptablePlayerConfig.h"
#include "combat/characters/UpgradeGlow.h"
#include "combat/effects/EffectManager.h"
#include "combat/effects/SpriteFlash.h"
#include "combat/weapons/IAicoWeapon.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/WeaponsHandler.h"
#include "companion/CompanionManager.h"
#include "companion/states/AutoPath.h"
#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "core/time/TimeService.h"
#include "enemies/pathfinding/MovementManager.h"
#include "flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioService.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIStateService.h"

namespace Game {

namespace {

constexpr AnimatorId AnimatorParamSpeed = "Speed";
constexpr Vec3 ReviveOffset{-2, 0, 0}; // from the player

float HealthFactor() {
    return ConfigMap::playerConfig->AicoHealthFactor;
}

} // namespace

// Has to run before Initialize, which uses the weapons handler without a check. The id comes
// before the inventory because the inventory is created under it, and OnDestroy gives both back by
// the same id.
void CompanionEntity::Awake() {
    if (!_weaponsHandler)
        _weaponsHandler = Host().GetInChildren<Game::WeaponsHandler>();
    _rigidbody2D = Host().Get<Rigidbody>();
    _obstaclesLayerMask = MovementManager::Instance()->ObstaclesLayerMask();
    _id = Services::Get<CharacterService>().GetNextCharacterId();
    _inventory = &Services::Get<InventoryService>().CreateInventory(_id);
    // Kept before the first Update, which sets the animator to this speed times the time factor.
    // Scaling the current speed instead would compound from frame to frame.
    _originalAnimationSpeed = _animator->Speed();
    _upgradeObject->SetActive(false);
}

void CompanionEntity::OnDestroy() {
    // Both are gone already when the application quits during a run.
    if (auto* inventories = Services::Find<InventoryService>())
        inventories->RemoveInventory(_id);
    if (auto* characters = Services::Find<CharacterService>())
        characters->RemoveCharacter(*this);
}

void CompanionEntity::Initialize(Game::GameCharacterData& data, bool isLead) {
    // Both targets start where she stands, so her object has to be in its place before this call.
    // MoveTo measures a new target against _lastTarget, and one less than a unit from here leaves
    // her standing.
    TargetPosition = _lastTarget = Position2D();
    _renderer->SetSprite(data.spriteLibraryAsset);
    _gameCharacterData = &data;
    // Writes the health and start weapons from the character's row into the data, so it comes
    // before SetMaxHealthMultiplier, which computes from that health.
    CompanionManager::Instance()->InitializeCharacterWithParams(data);
    Services::Get<CharacterService>().AddCharacter(*this, isLead);

    // With no controller to set, the decision animator keeps the one it has.
    if (const auto& controller = isLead ? _leadAicoController : data.fsmController)
        SetController(*controller);
    if (isLead)
        InitAutoPath(true);

    SetMaxHealthMultiplier(1);
    // Set by hand, because SetMaxHealthMultiplier raises the current health only once the game is
    // ready.
    _currentHealth.Set(_maxHealth.Value());
    _weaponsHandler->SetCharacterOwner(*this);
    WeaponManager::Instance()->EquipStartWeapons(*this);
}

// Passing false only clears the flag; a path found earlier stays in AutoPath.
void CompanionEntity::InitAutoPath(bool follow) {
    FollowAutoPath = follow;
    if (follow)
        AutoPath = FindFirst<Game::AutoPath>();
}

void CompanionEntity::SetController(const AnimatorController& controller) {
    _fsmAnimator->SetController(controller);
}

void CompanionEntity::Update() {
    const float timeFactor = Services::Get<TimeService>().TimeFactor();
    // The animator gets 1 or 0 and not her real speed. The limit is on the squared speed, so she
    // counts as walking above 0.01 units a second.
    _animator->SetFloat(AnimatorParamSpeed, SqrLength(_rigidbody2D->Velocity()) > 1e-4f ? 1 : 0);
    _animator->SetSpeed(_originalAnimationSpeed * timeFactor);
    // Her decisions run at the pace of the game time, just as her looks do.
    _fsmAnimator->SetSpeed(timeFactor);
    if (const EffectManager* effects = EffectManager::Instance(); effects && _stepSmokeVFX)
        _stepSmokeVFX->SetActive(effects->VFXLevel > 1);
}

float CompanionEntity::HealthBarScaleFactor() const {
    return HealthFactor() * 4;
}

// The multiplier replaces the last one and does not stack, since the maximum is computed from the
// character's own health. With a factor of 0.5 and a health of 200, a multiplier of 1 gives 100
// and a later 1.2 gives 120. The current health then rises by the difference, 20.
void CompanionEntity::SetMaxHealthMultiplier(float multiplier) {
    // Read before the new maximum is set, or the difference below would be zero.
    const int oldMax = _maxHealth.Value();
    const int newMax = ToInt(HealthFactor() * static_cast<float>(_gameCharacterData->health) * multiplier);
    MaxHealthMultiplier().Set(multiplier);
    _maxHealth.Set(newMax);
    MaxHealthChanged().Invoke(static_cast<float>(newMax));
    if (GameManager::Instance()->IsGameReady()) // the health that she starts with is no healing
        IncreaseHealth(newMax - oldMax, /*showNumber=*/false);
    OrrowinLogger::Log(fmt::format("AICO MultiplyMaxHealth {}", newMax));
}

// Does nothing at full health, not even the event. At 95 of 100 a gain of 10 ends at 100, while
// the event still carries the 10 that was asked for. The sum is made in double so that the
// addition itself cannot overflow an int.
void CompanionEntity::IncreaseHealth(int amount, bool showNumber) {
    if (_currentHealth.Value() >= _maxHealth.Value())
        return;
    _currentHealth.Set(std::min(ToInt(static_cast<double>(_currentHealth.Value()) + amount), _maxHealth.Value()));
    PlayerEvents::OnPlayerGainHealth.Invoke(Host(), amount, showNumber);
}

// Hits after her death are ignored, so KillEntity runs once for each life. She dies at exactly 0
// too: 10 health less 10 damage kills her. Only a hit that she survives makes her flash.
void CompanionEntity::TakeDamage(int damage) {
    if (_isDead)
        return;
    _currentHealth.Set(ToInt(static_cast<double>(_currentHealth.Value()) - damage));
    if (_currentHealth.Value() <= 0)
        KillEntity();
    else
        _spriteFlash->Flash();
}

// The flag and the inactive object come before the signal, so a listener finds her already dead.
// The run ends only when she is the lead; the death of a mere companion leaves it going.
void CompanionEntity::KillEntity() {
    _isDead = true;
    Host().SetActive(false);
    _onDeath.Invoke();
    if (CurrentLead() == this)
        Services::Get<UIStateService>().SetState(GameManager::Instance()->gameOverState, true);
}

// Health, place and flag are restored before she becomes active and the listeners hear of it. With
// the player at (10, 4) she comes back at (8, 4).
void CompanionEntity::Revive() {
    _currentHealth.Set(_maxHealth.Value());
    Host().SetPosition(Services::Get<CharacterService>().GetMainCharacterPos() + ReviveOffset);
    _isDead = false;
    Host().SetActive(true);
    _onRevive.Invoke();
}

void CompanionEntity::MagnetRange(float range) {
    _magnetCollider->SetRadius(range);
}

ICharacter* CompanionEntity::CurrentLead() const {
    return Services::Get<CharacterService>().LeadCharacter;
}

// A weapon of another kind gives null, just as no weapon does, so the callers need only one check.
IAicoWeapon* CompanionEntity::Weapon() const {
    return _weapon ? _weapon->As<IAicoWeapon>() : nullptr;
}

void CompanionEntity::SetAutoAttack(bool isOn) {
    if (IAicoWeapon* weapon = Weapon())
        weapon->SetAutoAttack(isOn);
}

// The tint changes even when she has no weapon that can take the order.
void CompanionEntity::SetAttackPlayer(bool isOn) {
    if (IAicoWeapon* weapon = Weapon())
        weapon->SetAttackPlayer(isOn);
    _renderer->color = isOn ? Colors::Red : Colors::White;
}

void CompanionEntity::ItemCollected() {
    Observable<int>& items = Services::Get<AICOPlayerService>().CurrentXp;
    items.Set(items.Value() + 1);
}

void CompanionEntity::EnemyKilled() {
    Observable<int>& kills = Services::Get<AICOPlayerService>().EnemyKilled;
    kills.Set(kills.Value() + 1);
}

void CompanionEntity::RequestMeetPlayerIfNeeded() {
    Services::Get<PlayerService>().MarkCompanionHasMeetPlayer();
}

void CompanionEntity::OnUpgradeLevelDone(WeaponType type) {
    PlayerManager& player = *PlayerManager::Instance();
    // Both counters are kept in PlayerManager and not on her. The conditional yields the counter
    // itself, so the increment reaches it.
    ++(Game::WeaponsHandler::IsPassiveWeapon(type) ? player.NumPassiveUpgradesForAICO
                                                   : player.NumActiveUpgradesForAICO);
    if (!_playerupgradeSound.empty())
        Engine::Get<AudioService>().Play(_playerupgradeSound);
    ShowUpgradeGlow(*_upgradeObject);
}

} // namespace Game
