#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/ui/UIState.h"

namespace Game {

// Picks the run's music from the screens that are up: a menu's track wins over the silence of an end screen, and that
// over the battle's.
class BGMController : public Component {
public:
    using States = std::vector<UIState>;

    // Set by the builder
    std::string _bgmGame, _bgmInGameMenu, _bgmMuted;
    States _bgmInGamePauseStates, _bgmWinStates, _bgmLoseStates;

    void Update() override;

private:
    // Null leaves the music as it is.
    const std::string* WantedTrack() const;
};

} // namespace Game
