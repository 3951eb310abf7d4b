#pragma once

#include <array>

#include "core/Prelude.h"

namespace Game {

// On a trigger at the edge of the view: ends the bullets that reach it.
class OutOfScreenColliderHandler final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

// Keeps four unit-sized triggers stretched round whatever the camera shows.
class ScreenEdges final : public Component {
public:
    std::array<Ref<SceneObject>, 4> walls;

    void LateUpdate() override;

private:
    // World units. The margin leaves room for arrows to bounce and for blades to finish their spiral.
    static constexpr float Margin = 5, Thickness = 4;
};

} // namespace Game
