/*
 * Fills in the victory screen when it is enabled, holds the game while it is up, and hands over to
 * GameProgression on continue. Kills are read at once, while the two currency amounts come through
 * callbacks.
 */
#include "flow/ui/UIGameEnd.h"

#include "combat/characters/PlayerManager.h"
#include "core/currency/CurrencyIds.h"
#include "core/currency/GameRunCurrencyService.h"
#include "core/time/TimeService.h"
#include "flow/GameProgression.h"
#include "platform/audio/AudioService.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Game {
namespace {

void ShowEarned(const char* currency, TextLabel& label) {
    // The label keeps its former text until the amount arrives.
    Services::Get<GameRunCurrencyService>().GetGameRunCurrencyAmount(currency).Then(
        label, [&label](const CurrencyDefinition& earned) { label.SetText(std::to_string(earned.AmountInt())); });
}

} // namespace

void UIGameEnd::Awake() {
    _continueButton->OnClick.Subscribe(this, &UIGameEnd::OnContinue);
}

void UIGameEnd::OnEnable() {
    _txKillCount->SetText(std::to_string(PlayerManager::Instance()->EnemiesKilledTotal().Value()));
    ShowEarned(CurrencyIds::SoftCurrency, *_txSoftCurrency);
    ShowEarned(CurrencyIds::HardCurrency, *_txHardCurrency);

    GameProgression::Instance()->OnVictoryPanelShown();
    Services::Get<TimeService>().RequestPause(this);
    Engine::Get<AudioService>().Play(_audioVictory);
}

void UIGameEnd::OnDisable() {
    Services::Get<TimeService>().FreePause(this);
}

void UIGameEnd::OnContinue() {
    // The exchange sets the barrier and returns its old value, so a second press during the
    // handover finds it true and does nothing.
    if (!std::exchange(_clickBarrier, true))
        GameProgression::Instance()->OnVictoryPanel_OnContinue();
}

} // namespace Game
