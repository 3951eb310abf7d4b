/*
 * Shows the run's figures on defeat and pauses the game while enabled. Kills and time are set at
 * once; the currencies follow from a task that awaits a preview of the payout. Both buttons pass
 * through Dismiss, which lets one press through and clears the defeat state before GameProgression
 * takes over.
 */
#include "flow/ui/UIGameOver.h"

#include "combat/characters/PlayerManager.h"
#include "core/OrrowinLogger.h"
#include "core/currency/CurrencyIds.h"
#include "core/currency/GameRunCurrencyService.h"
#include "core/time/TimeService.h"
#include "flow/GameProgression.h"
#include "flow/ui/ClockFace.h"
#include "flow/ui/RunStates.h"
#include "platform/audio/AudioService.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIStateService.h"

namespace Game {

void UIGameOver::Awake() {
    quit->OnClick.Subscribe(this, &UIGameOver::OnGoToMainMenu);
    restart->OnClick.Subscribe(this, &UIGameOver::RestartGame);
}

void UIGameOver::OnEnable() {
    GameProgression::Instance()->OnGameOverPanelShown();
    auto& time = Services::Get<TimeService>();
    time.RequestPause(this);

    // Read once, so that the payout is worked out from the same number the label shows.
    const int kills = PlayerManager::Instance()->EnemiesKilledTotal().Value();
    StartTask(ShowPayout(kills));
    _txKillCount->SetText(std::to_string(kills));
    // A level time of 754 seconds reads "12:34".
    _txPlayedTime->SetText(ClockFace(ToInt(time.LevelTime())).Text());
    Engine::Get<AudioService>().Play(_audioDefeat);
}

void UIGameOver::OnDisable() {
    Services::Get<TimeService>().FreePause(this);
}

Task<> UIGameOver::ShowPayout(int kills) {
    const bool isCompanionAlive = GameProgression::Instance()->IsCompanionAlive();
    CurrencyContainer payout =
        co_await Services::Get<GameRunCurrencyService>().GetPreviewCurrencyOnDeath(kills, isCompanionAlive);
    // GetOrAddCurrency gives an entry to read even when the payout holds none of that currency.
    const int coins = payout.GetOrAddCurrency(CurrencyIds::SoftCurrency).AmountInt();
    _txSoftCurrency->SetText(std::to_string(coins));
    _txHardCurrency->SetText(std::to_string(payout.GetOrAddCurrency(CurrencyIds::HardCurrency).AmountInt()));
    OrrowinLogger::Log(fmt::format("[Currency] UpdateCurrency : Added {} totalEnemiesKilled {} ", coins, kills));
}

bool UIGameOver::Dismiss() {
    // One barrier serves both buttons: after quit, a press of restart is ignored too, and the
    // reverse.
    if (std::exchange(_clickBarrier, true))
        return false;
    Services::Get<UIStateService>().SetState(RunStates::Defeat, false);
    return true;
}

void UIGameOver::OnGoToMainMenu() {
    if (Dismiss())
        GameProgression::Instance()->OnDefeatPanel_OnGoToMainMenu();
}

void UIGameOver::RestartGame() {
    if (Dismiss())
        GameProgression::Instance()->OnDefeatPanel_RestartGame();
}

} // namespace Game
