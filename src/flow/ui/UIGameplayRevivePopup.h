#pragma once

#include "flow/ui/BaseUI.h"
#include "platform/Forward.h"

namespace Game {

// The offer to rise again, for hard currency or an ad. It ends in defeat when it is closed or its countdown runs out;
// trying either way of paying stops the countdown for good.
class UIGameplayRevivePopup : public BaseUI {
public:
    Ref<Button> reviveWithAd, reviveWithCurrency, close;
    Ref<TextLabel> countdownText, costReviveText;
    Ref<TextLabel> balanceText; // what the player has to pay with

    void OnClick_ReviveWithCurrency();
    void OnClick_ReviveWithAd();
    void OnNotRevive();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Routine CountDown();
    void OnRevive();
    void UnregisterAds();
    void Revive(bool wasAd);

    float _revivePrice = 0;
    TaskHandle _countdown;
};

} // namespace Game
