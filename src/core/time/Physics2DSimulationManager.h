#pragma once

#include "core/Prelude.h"

namespace Game {

// Gives physics the game's layers and steps it in game time. Nothing moves until this service has been requested.
class Physics2DSimulationManager : public Service {
public:
    void Preprocess() override;
    void Postprocess() override;
};

} // namespace Game
