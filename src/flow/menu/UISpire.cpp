/*
 * Fills the spire page each time it opens: every track goes to the container at its type's index,
 * then the coins are shown. Any currency change rewrites the coins, and opening and closing are
 * reported to analytics.
 */
#include "flow/menu/UISpire.h"

#include "core/currency/CurrencyService.h"
#include "flow/menu/UISpireContainer.h"
#include "flow/meta/SpireManager.h"
#include "platform/ui/TextLabel.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {

void UISpire::Awake() {
    Services::Get<CurrencyService>().OnCurrencyAmountChanged.Subscribe(this, [this](const auto&) { ShowBalance(); });
}

void UISpire::OnEnable() {
    constexpr const char* Labels[]{"HP", "ATK", "BH"};
    for (const auto& [type, track] : SpireManager::Instance()->spireData.GetAllInstances()) {
        // The enum's value picks the container, icon and label alike, so all three must keep its
        // order and the value must stay within 0 to 2.
        const auto index = static_cast<size_t>(type);
        spireContainers[index]->InitializeSpireContainer(*track, spriteIcons[index], Labels[index]);
    }
    ShowBalance();
    Services::Get<AnalyticsService>().TrackSacredSpireAccessed();
}

void UISpire::OnDisable() {
    Services::Get<AnalyticsService>().TrackSacredSpireFeatureExited();
}

void UISpire::ShowBalance() {
    const int coins = Services::Get<CurrencyService>().GetCurrencyAmount(CurrencyIds::SoftCurrency).AmountInt();
    _softCurrencyText->SetText(std::to_string(coins));
}

} // namespace Game
