/*
 * Forwards the network check to the game data loader, after locking the loader's reconnect button
 * for a second so that quick repeated presses cannot pile up checks.
 */
#include "flow/ConnectionManager.h"

#include "data/GameDataLoader.h"
#include "data/GameDataManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Game {

namespace {

constexpr float ReconnectCooldown = 1; // seconds

} // namespace

bool ConnectionManager::CheckInternetConnection(std::function<void()> continueLocal, std::function<void()> reconnect,
                                                bool& isLocalDataExists) {
    GameDataLoader& loader = GameDataManager::Instance()->GameDataLoader();
    Button* button = loader.reconnectButton;
    // Locked before the check starts, so the button rests whichever way it turns out.
    button->interactable = false;
    Tweens::DelayedCall(button, ReconnectCooldown, [button] { button->interactable = true; });
    return loader.CheckInternetConnection(std::move(continueLocal), std::move(reconnect), isLocalDataExists);
}

} // namespace Game
