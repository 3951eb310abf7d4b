/*
 * Shows and clears the ticker on the banter manager's two signals, and answers clicks on the chat
 * button. The signals are static and can outlive this component, so what Awake registers,
 * OnDestroy must unregister.
 */
#include "companion/banter/UIBanter.h"

#include "companion/banter/BanterManager.h"
#include "core/OrrowinLogger.h"
#include "data/GameDataManager.h"
#include "platform/hosted/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIStateService.h"

namespace Game {

void UIBanter::Awake() {
    _buttonChat->OnClick.Subscribe(this, &UIBanter::OnOpenChat);
    BanterManager::ShowBanterSignal.Register<&UIBanter::ShowBanter>(this);
    BanterManager::HideBanterSignal.Register<&UIBanter::HideBanter>(this);
}

void UIBanter::OnDestroy() {
    BanterManager::ShowBanterSignal.Unregister<&UIBanter::ShowBanter>(this);
    BanterManager::HideBanterSignal.Unregister<&UIBanter::HideBanter>(this);
}

// A line that comes while another is up replaces it at once; nothing is queued.
void UIBanter::ShowBanter(const std::string& text) {
    OrrowinLogger::Log("[LLM] UIBanter ShowBanter ");
    _tickerText->SetText(text);
    UIBanterRoot->SetActive(true);
}

void UIBanter::HideBanter() {
    OrrowinLogger::Log("[LLM] UIBanter HideBanter CLOSE");
    _tickerText->SetText("");
    UIBanterRoot->SetActive(false);
}

// The two settings are independent: with an address set and DoOpenAICOChat at 1, one click opens
// both, and with neither it does nothing.
void UIBanter::OnOpenChat() {
    const GameDataManager& data = *GameDataManager::Instance();
    if (!data.DiscordServerURL.empty())
        Device::Get().OpenUrl(data.DiscordServerURL);
    if (data.DoOpenAICOChat == 1)
        Services::Get<UIStateService>().SetState(_AICOChat, true);
}

} // namespace Game
