#pragma once

#include "core/Prelude.h"

namespace Game {

NAMED_ENUM(GameModeType, RegularGameMode, DevGameMode);

// The chosen mode and stage, kept for the whole launch.
struct GameModeHolder {
    static inline bool GameModeSelected = false;
    static inline GameModeType CurrentGameMode = GameModeType::RegularGameMode;
    static inline int LevelChoice = 0; // the stage index
    static inline Event<> OnGameModeSelected;

    static void SelectGameMode(GameModeType gameMode) {
        CurrentGameMode = gameMode;
        GameModeSelected = true;
        OnGameModeSelected.Invoke();
    }
};

} // namespace Game
