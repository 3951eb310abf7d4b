#pragma once

#include "core/Prelude.h"
#include "platform/render/DrawList.h"

namespace Game {

// Dresses the bars that a window wider than the game leaves at its sides in the theme's wood, a little darker than the
// panels so that the eye stays on the game. Two sliced quads, in one draw call of their own.
class SideBars : public Service {
public:
    void Preprocess() override;

private:
    void Draw(DrawList& list);
};

} // namespace Game
