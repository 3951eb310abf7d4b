#pragma once

#include <optional>

#include "core/Prelude.h"

namespace Game {

NAMED_ENUM(GameModeType, RegularGameMode, DevGameMode);

// The chosen mode and stage, kept for the whole launch.
struct GameModeHolder {
    static inline bool GameModeSelected = false;
    static inline GameModeType CurrentGameMode = GameModeType::RegularGameMode;
    static inline int LevelChoice = 0; // the stage index
    // A tester's map for the next run, in place of the stage's own. The run that loads it uses it up.
    static inline std::optional<int> MapChoice;
    static inline Event<> OnGameModeSelected;

    static void SelectGameMode(GameModeType gameMode) {
        CurrentGameMode = gameMode;
        GameModeSelected = true;
        OnGameModeSelected.Invoke();
    }
};

} // namespace Game
