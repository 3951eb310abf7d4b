/*
 * Wires the testers' buttons to the debug panel, a simulated change of focus, the test mode and
 * the game speed, where each speed button goes through SetSpeed so that factor, label and log
 * agree.
 */
#include "flow/ui/UIGameplayDebugRow.h"

#include "core/time/TimeService.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "platform/base/Console.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIStateService.h"
#include "services/debug/DebugManager.h"
#include "services/debug/DebugOptions.h"

namespace Game {

void UIGameplayDebugRow::Awake() {
    _debugButton->OnClick.Subscribe(this, [] { Services::Get<UIStateService>().SetState(RunStates::Debug, true); });
    _debugButton001->OnClick.Subscribe(this, &UIGameplayDebugRow::ToggleFocus);
    _debugButton002->OnClick.Subscribe(this, [] { DebugManager::ToggleTestMode(); });

    // Held by reference, so each press doubles or halves the factor of that moment: from 1, two
    // presses up give 4, and one down then gives 2.
    const TimeService& time = Services::Get<TimeService>();
    _debugButtonTimeScaleInc->OnClick.Subscribe(this, [this, &time] { SetSpeed(time.TimeFactorAdHoc * 2); });
    _debugButtonTimeScaleDec->OnClick.Subscribe(this, [this, &time] { SetSpeed(time.TimeFactorAdHoc / 2); });
    _debugButtonTimeScaleRst->OnClick.Subscribe(this, [this] { SetSpeed(1); });
    SetSpeed(time.TimeFactorAdHoc);

    // Overwrites the option's earlier value: true in DEV, false in every other mode.
    Services::Get<DebugOptions>().ShowDebugButton.Set(GameDataManager::Instance()->GameMode() == EGameMode::DEV);
    GameManager::ShowDebugButton.Subscribe(this, [this](bool show) { _debugButtonRoot->SetActive(show); });
}

void UIGameplayDebugRow::ToggleFocus() {
    // Starts out true, so the first press reports the loss of focus.
    _focus = !_focus;
    GameManager::Instance()->OnFocusChanged(_focus);
}

void UIGameplayDebugRow::SetSpeed(float factor) {
    Services::Get<TimeService>().TimeFactorAdHoc = factor;
    _debugButtonTimeScaleTxt->SetText(fmt::format("{:.1f}", factor));
    Console::Log(fmt::format("[Debug] Game speed {:.1f}", factor));
}

} // namespace Game
