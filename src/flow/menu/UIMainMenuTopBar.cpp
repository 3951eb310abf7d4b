/*
 * Writes both balances to their labels when the bar is enabled and on every currency change; the
 * handler does not look at which currency changed, but rewrites both.
 */
#include "flow/menu/UIMainMenuTopBar.h"

#include "core/currency/CurrencyService.h"
#include "platform/ui/TextLabel.h"

namespace Game {

void UIMainMenuTopBar::Awake() {
    Services::Get<CurrencyService>().OnCurrencyAmountChanged.Subscribe(
        this, [this](const CurrencyDefinition&) { ShowBalances(); });
}

void UIMainMenuTopBar::ShowBalances() {
    auto& currencies = Services::Get<CurrencyService>();
    _softCurrencyText->SetText(std::to_string(currencies.GetCurrencyAmount(CurrencyIds::SoftCurrency).AmountInt()));
    _hardCurrencyText->SetText(std::to_string(currencies.GetCurrencyAmount(CurrencyIds::HardCurrency).AmountInt()));
}

} // namespace Game
