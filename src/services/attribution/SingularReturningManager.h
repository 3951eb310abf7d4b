#pragma once

#include "core/Prelude.h"

namespace Game {

// Reports, once in an installation, that the player has opened the game on another calendar day than the first.
class SingularReturningManager : public Component {
public:
    void Awake() override;
};

} // namespace Game
