/*
 * Asks every frame which track the active UI states call for, and starts it only if it is not the
 * one playing, as the music would otherwise be started anew each frame.
 */
#include "core/audio/BGMController.h"

#include "combat/characters/PlayerManager.h"
#include "platform/audio/AudioService.h"
#include "platform/ui/UIStateService.h"

namespace Game {

namespace {

bool AnyActive(const BGMController::States& states) {
    const auto& service = Services::Get<UIStateService>();
    return std::ranges::any_of(states, [&](UIState state) { return service.IsActive(state); });
}

} // namespace

void BGMController::Update() {
    auto& audio = Engine::Get<AudioService>();
    if (const std::string* track = WantedTrack(); track && !audio.IsMusicPlaying(*track))
        audio.PlayMusic(*track);
}

const std::string* BGMController::WantedTrack() const {
    if (AnyActive(_bgmInGamePauseStates))
        return &_bgmInGameMenu;
    if (AnyActive(_bgmLoseStates) || AnyActive(_bgmWinStates))
        return &_bgmMuted;
    const PlayerManager* player = PlayerManager::Instance();
    // After the player's death the current track runs on until a menu or end state is active. With
    // no player at all the battle track is wanted.
    return player && player->PlayerIsDeath() ? nullptr : &_bgmGame;
}

} // namespace Game
