#pragma once

#include "core/Prelude.h"

namespace Game {

// Shows testers where each enemy is heading and where enemies may appear, while the spawner is in debug mode.
class PathDisplay final : public Component {
public:
    void OnGUI() override;
};

} // namespace Game
