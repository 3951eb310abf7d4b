/*
 * Keeps the in-run HUD current by listening: the level clock, the run's wallet, the kill count,
 * game events and the character list each drive their own part of it. Awake publishes the HUD to
 * UIManager and hooks up clock, events and pause button; Start adds the characters, wallet and
 * kills. Pausing, by button or by the application losing the foreground, goes through OnPause,
 * which decides whether the menu may open.
 */
#include "flow/ui/UIGameplayController.h"

#include "combat/characters/CharacterService.h"
#include "combat/characters/HealthBar.h"
#include "combat/characters/PlayerManager.h"
#include "combat/weapons/ScriptableWeaponConfig.h"
#include "combat/weapons/WeaponData.h"
#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "core/currency/CurrencyIds.h"
#include "core/currency/GameRunCurrencyService.h"
#include "core/time/TimeService.h"
#include "flow/GameEvents.h"
#include "flow/GameProgression.h"
#include "flow/ui/ClockFace.h"
#include "flow/ui/OwnedItemView.h"
#include "flow/ui/RunStates.h"
#include "flow/ui/UIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIStateService.h"
#include "services/ads/AdsManager.h"

namespace Game {

void UIGameplayController::Awake() {
    UIManager::Instance()->gameplayUI = this;
    Observable<int>& levelTime = Services::Get<TimeService>().LevelTimeInt;
    levelTime.Subscribe(this, &UIGameplayController::OnTimeChanged);
    // The level's length is not known before its data is loaded, and the clock first ticks a second into play.
    GameEvents::OnGameStart.Subscribe(this, [this, &levelTime] { OnTimeChanged(levelTime.Value()); });
    GameEvents::OnGameEventStart.Register<&UIGameplayController::OnGameEventStart>(this);
    GameEvents::OnGameEventEnd.Register<&UIGameplayController::OnGameEventEnd>(this);
    _pauseButton->OnClick.Subscribe(this, &UIGameplayController::OnPause);
}

void UIGameplayController::Start() {
    auto& characters = Services::Get<CharacterService>();
    // Characters that joined before this point raise no further event for the HUD, so they get
    // their bars here; later ones come through the subscription.
    for (ICharacter* character : characters.Characters)
        AddHealthBar(*character);
    characters.OnCharacterAdded.Subscribe(this, &UIGameplayController::AddHealthBar);
    characters.OnCharacterRemoved.Subscribe(this, &UIGameplayController::RemoveHealthBar);

    Services::Get<GameRunCurrencyService>().GameRunCurrencyCache.Subscribe(this,
                                                                           &UIGameplayController::OnCurrencyAdded);
    if (PlayerManager* player = PlayerManager::Instance())
        player->EnemiesKilledTotal().Subscribe(this, &UIGameplayController::UpdateKillCount);
}

void UIGameplayController::OnDestroy() {
    // Undoes the two registrations made in Awake, so that these events do not call a destroyed
    // HUD.
    GameEvents::OnGameEventStart.Unregister<&UIGameplayController::OnGameEventStart>(this);
    GameEvents::OnGameEventEnd.Unregister<&UIGameplayController::OnGameEventEnd>(this);
}

void UIGameplayController::AddOwnedItem(const WeaponData& weaponData, int index) {
    // An index without a slot, or a weapon without levels, is ignored. The icon is that of the
    // first level, whatever level the weapon has reached.
    if (index >= 0 && index < std::ssize(_ownedItemViews) && !weaponData.levels.empty())
        _ownedItemViews[index]->SetImage(ConfigMap::weaponConfig->GetSprite(weaponData.levels.front().sprite));
}

void UIGameplayController::ClearOwnedItems() {
    for (OwnedItemView* view : _ownedItemViews)
        view->Host().SetActive(false);
}

void UIGameplayController::TogglePauseButton(bool active) {
    _pauseButton->interactable = active;
}

void UIGameplayController::OnPause() {
    // These hold the game already, and the pause menu would take their place.
    auto& states = Services::Get<UIStateService>();
    if (states.IsActive(RunStates::Revive) || states.IsActive(RunStates::Defeat) ||
        GameProgression::Instance()->IsRunSettled())
        return;
    // The state is set first, so listeners to the event already find the pause menu's state
    // requested.
    states.SetState(RunStates::Pause, true);
    GameEvents::OnGamePaused.Invoke();
}

void UIGameplayController::OnApplicationPause(bool isPaused) {
    // A full-screen ad can itself pause the application, and that must not bring up the menu.
    // Coming back changes nothing here: the menu stays until the player leaves it.
    if (isPaused && !Services::Get<AdsManager>().IsAdShowing())
        OnPause();
}

void UIGameplayController::AddHealthBar(ICharacter& character) {
    // Drops an earlier bar first, so a character announced twice still has one bar.
    RemoveHealthBar(character);
    SceneObject& bar = Instantiate(_healthBarTemplate, _healthBarRoot);
    bar.Get<HealthBar>()->InitializeHealthBar(character);
    _healthBars[&character] = bar;
}

void UIGameplayController::RemoveHealthBar(ICharacter& character) {
    // Extracting removes the map entry and hands it over in one step. The handle is empty for a
    // character without a bar, and the second test covers a bar that is already gone.
    const auto entry = _healthBars.extract(&character);
    if (entry && entry.mapped())
        Destroy(*entry.mapped());
}

void UIGameplayController::OnTimeChanged(int levelTime) {
    // The clock counts down: 65 seconds into a level of 300, 235 are left, shown as "03" and "55".
    // Past the level's length, ClockFace holds it at zero.
    const ClockFace left(ToInt(GameProgression::Instance()->GetLevelDuration() - static_cast<float>(levelTime)));
    _timerTextMinutes->SetText(left.Minutes());
    _timerTextSeconds->SetText(left.Seconds());
}

void UIGameplayController::OnGameEventStart(const std::string& text) {
    // The event's text takes the place of the clock, which goes on being updated while hidden and
    // so is right when OnGameEventEnd brings it back.
    _timeHolderRoot->SetActive(false);
    _eventHolderRoot->SetActive(true);
    _eventText->SetText(text);
}

void UIGameplayController::OnGameEventEnd(const std::string&) {
    _timeHolderRoot->SetActive(true);
    _eventHolderRoot->SetActive(false);
    _eventText->SetText("");
}

void UIGameplayController::OnCurrencyAdded(const CurrencyContainer* wallet) {
    // Without a wallet, or without coins in it, the label keeps its last amount.
    if (!wallet)
        return;
    if (const CurrencyDefinition* coins = wallet->GetCurrency(CurrencyIds::SoftCurrency))
        _softCurrencyText->SetText(std::to_string(coins->AmountInt()));
    else
        OrrowinLogger::LogWarning("UIGameplayController - OnCurrencyAdded => SoftCurrency is null, can't set");
}

void UIGameplayController::UpdateKillCount(int kills) {
    _killCountText->SetText(std::to_string(kills));
}

} // namespace Game
