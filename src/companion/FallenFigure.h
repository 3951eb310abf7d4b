#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Sits beside a companion and shows her fall. Her own object is switched off in that moment, so the figure is another
// one, which stays behind and fades.
class FallenFigure final : public Component {
public:
    Ref<SpriteRenderer> _living; // set by the builder

    void Awake() override;

private:
    void Fall();
};

} // namespace Game
