#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Fades the tall picture on its object while the player is behind it, so that a house never hides him.
class SeeThrough final : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Ref<SpriteRenderer> _picture;
    Rect _hidden; // world units; scenery does not move
};

} // namespace Game
