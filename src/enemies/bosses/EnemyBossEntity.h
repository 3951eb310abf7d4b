#pragma once

#include "core/Prelude.h"

namespace Game {

// A stage boss's mind: its attack loop.
class EnemyBossEntity : public Component {
public:
    void StartSequence();
};

} // namespace Game
