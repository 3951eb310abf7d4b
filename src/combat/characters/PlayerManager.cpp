// The player's creation and his answers as a character. Health, experience, the run's reports and the teleport each
// have a file beside this one.
#include "combat/characters/PlayerManager.h"

#include "combat/characters/CharacterService.h"
#include "combat/characters/GameCharacterData.h"
#include "combat/characters/InventoryService.h"
#include "combat/characters/PlayerMoveController.h"
#include "combat/characters/PlayerService.h"
#include "combat/characters/ScriptablePlayerConfig.h"
#include "combat/effects/EffectManager.h"
#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/WeaponsHandler.h"
#include "companion/CompanionManager.h"
#include "companion/banter/BanterService.h"
#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "data/GameDataManager.h"
#include "enemies/EnemyEvents.h"
#include "flow/GameManager.h"
#include "flow/meta/SpireManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

namespace {

constexpr float BanterPeriod = 15; // seconds of engine time
constexpr float BanterDuration = 5;
// The pre-level-up effect holds the game still in real time, so a longer one is taken as a fault of the data.
constexpr float LongestPreLevelUp = 5; // seconds

// 0 when the database lacks it.
template <class T>
T Attribute(const std::string& key) {
    T value{};
    GameDataManager::Instance()->TryGetGameAttributeSlow(key, value);
    return value;
}

// Only exactly 1 means on; a missing attribute reads as 0 and so means off.
bool ReadSwitch(const std::string& attribute, std::string_view label) {
    const bool isOn = Attribute<int>(attribute) == 1;
    OrrowinLogger::Log(fmt::format("[LLM] <color=#F0FF0F> {} = {} </color>", label, isOn ? "True" : "False"));
    return isOn;
}

} // namespace

void PlayerManager::Awake() {
    // A handler set beforehand is kept; only without one are the children searched.
    if (!_weaponsHandler)
        _weaponsHandler = Host().GetInChildren<Game::WeaponsHandler>();
    // Push, Direction and Rigidbody2D pass straight on to this without a check, so the host must
    // carry one and Awake must have run.
    PlayerMoveController = Host().Get<Game::PlayerMoveController>();

    auto& characters = Services::Get<CharacterService>();
    _id = characters.GetNextCharacterId();
    _inventory = &Services::Get<InventoryService>().CreateInventory(_id);
    _gameCharacterData = GameManager::Instance()->playerCharacter;
    // Listeners are told of the player inside this call, so his id, inventory and character data
    // are set before it.
    characters.AddCharacter(*this, /*isLead=*/true);
    Services::Get<PlayerService>().Restart(nullptr);

    for (SceneObject* effect : {_deathObject, _upgradeObject, _preLevelUpObject})
        effect->SetActive(false);
    // Held from Awake to destruction, so kills count while the component is disabled too. The
    // joystick subscription, by contrast, follows OnEnable and OnDisable.
    EnemyEvents::OnEnemyDeath.Register<&PlayerManager::CountEnemyDeath>(this);
    SetMaxHealthMultiplier(1);
}

void PlayerManager::OnEnable() {
    Services::Get<PlayerService>().JoystickInput.Subscribe(this, &PlayerManager::UpdateFacingDirection);
}

void PlayerManager::OnDisable() {
    Services::Get<PlayerService>().JoystickInput.Unsubscribe(this);
}

void PlayerManager::OnDestroySpecific() {
    // The event holds this object's address, so it must be taken off before the object goes.
    EnemyEvents::OnEnemyDeath.Unregister<&PlayerManager::CountEnemyDeath>(this);
    // Both are gone already when the application quits during a run.
    if (auto* inventories = Services::Find<InventoryService>())
        inventories->RemoveInventory(_id);
    if (auto* characters = Services::Find<CharacterService>())
        characters->RemoveCharacter(*this);
}

// Sets the player up for a run, after Awake has found his parts. The character data is fetched
// again, and whatever is derived from it follows.
void PlayerManager::Initialize() {
    _isDying = false;
    _gameCharacterData = GameManager::Instance()->playerCharacter;
    // Gets the record by reference and runs before the speed, sprites and start weapons are read
    // from it, so what it writes there counts for this run.
    CompanionManager::Instance()->InitializeCharacterWithParams(*_gameCharacterData);
    Config().Speed = _gameCharacterData->speedWhenNotLeading;
    Services::Get<PlayerService>().Restart(_gameCharacterData);
    SetMaxHealthMultiplier(1);
    // Lets LateUpdate begin to switch the step smoke.
    _isInitialized = true;
    _enemiesKilledByAICO = 0;

    // The living and the dying figure have separate renderers but share one sheet.
    for (SpriteRenderer* renderer : {spriteRenderer, PlayerMoveController->_deathRenderer})
        renderer->SetSprite(_gameCharacterData->spriteLibraryAsset);
    _weaponsHandler->SetCharacterOwner(*this);
    WeaponManager::Instance()->EquipStartWeapons(*this);

    StartRoutine(PlayerHPTracker());
    // Has to come before the test below, which uses a switch that it reads.
    ReadGameAttributes();
    if (_useBanterServiceLLM)
        StartRoutine(DisplayBanterAboutPlayerLLM());
}

void PlayerManager::ReadGameAttributes() {
    _preLevelUpVFXDuration = Attribute<float>("PreLevelUpVFXDuration");
    // Written as a negated range so that NaN fails it too: -1, 7 and NaN all end as 0, while 0 and
    // 5 themselves pass.
    if (!(_preLevelUpVFXDuration >= 0 && _preLevelUpVFXDuration <= LongestPreLevelUp)) {
        OrrowinLogger::LogError(fmt::format("PreLevelUpVFXDuration {} is not between 0 and {} seconds; using 0",
                                            _preLevelUpVFXDuration, LongestPreLevelUp));
        _preLevelUpVFXDuration = 0;
    }
    _useBanterServiceLLM = ReadSwitch("UseBanterServiceLLM", "_useBanterService");
    _usePredefinedBanters = ReadSwitch("UsePredefinedBanters", "_usePredefinedBanters");
}

// The banter service drops the request while the companion should keep quiet.
Routine PlayerManager::DisplayBanterAboutPlayerLLM() {
    // The wait comes first, so requests fall at about 15, 30 and 45 seconds. The switch is not
    // looked at again: once started, the loop has no exit of its own.
    while (true) {
        co_await WaitForSeconds(BanterPeriod);
        Services::Get<BanterService>().DisplayBanter(BanterDuration, "", /*useLanguageModel=*/true);
    }
}

void PlayerManager::LateUpdate() {
    // Tested every frame, so a change of the effects level shows without any event. Levels up to 1
    // hide the smoke.
    if (const EffectManager* effects = EffectManager::Instance(); _isInitialized && effects && _stepSmokeVFX)
        _stepSmokeVFX->SetActive(effects->VFXLevel > 1);
}

void PlayerManager::UpdateFacingDirection(Vec2 input) {
    // Letting go of the joystick publishes zero, which is skipped here so that the last direction
    // stays. The limit is on the squared length, so it stands for a length of 0.00001. The input
    // is stored unnormalised: a push of 0.3 stays 0.3 long.
    if (SqrLength(input) >= 1e-10f)
        _facingDirection = input;
}

void PlayerManager::Push(Vec3 force) {
    PlayerMoveController->Push(force);
}

bool PlayerManager::IsLookingLeft() const {
    return spriteRenderer->flipX;
}

// The tuning is shared and can be written through this reference, so the speed set in Initialize
// reaches its other readers too.
ScriptablePlayerConfig& PlayerManager::Config() const {
    return *ConfigMap::playerConfig;
}

Rigidbody* PlayerManager::Rigidbody2D() const {
    return PlayerMoveController->Rigidbody();
}

Vec2 PlayerManager::Direction() const {
    return PlayerMoveController->Direction();
}

// The raw input, which is zero once the joystick is released, unlike the facing direction, which
// is kept.
Vec2 PlayerManager::TargetDirection() const {
    return Services::Get<PlayerService>().JoystickInput.Value();
}

void PlayerManager::MagnetRange(float range) {
    _magnetCollider->SetRadius(range);
}

int PlayerManager::SpireDamage() const {
    // Without a spire manager there is no bonus, so callers can add the result unconditionally;
    // SpireHealth works alike.
    const SpireManager* spire = SpireManager::Instance();
    return spire ? ToInt(spire->spireData.attack.accumValue) : 0;
}

int PlayerManager::SpireHealth() const {
    const SpireManager* spire = SpireManager::Instance();
    return spire ? ToInt(spire->spireData.health.accumValue) : 0;
}

} // namespace Game
