/*
 * Decides once, at Awake, whether the button shows, and lets a click switch on the chat state for
 * the end of the game.
 */
#include "companion/chat/EndGameChatButton.h"

#include "companion/chat/ChatStates.h"
#include "data/GameDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIStateService.h"

namespace Game {

void EndGameChatButton::Awake() {
    button->Host().SetActive(GameDataManager::Instance()->DoOpenAICOChat == 1);
    button->OnClick.Subscribe(this, [] { Services::Get<UIStateService>().SetState(ChatStates::EndGame, true); });
}

} // namespace Game
