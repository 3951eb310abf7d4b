#pragma once

#include "core/Prelude.h"

namespace Game {

// Keeps the tracker's report fresh for the chat, also while the game is paused.
class EmoManager final : public Component {
public:
    float _reportWait = 15; // seconds of engine time

    void Start() override;

private:
    Routine ReportPeriodically();
};

} // namespace Game
