#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Template.h"

namespace Game {

// Scatters props over a square around the camera, and moves those that fall behind to the square that the camera has
// reached. It seeds the engine's generator, so a scene that holds one draws the same numbers in every run.
class MapGenerator final : public Component {
public:
    std::vector<Template> props;
    int randomSeed = 42;
    int numberOfProps = 50;
    float minDistanceBetweenProps = 2;
    Ref<SceneObject> cameraTransform; // the main camera, unless set
    float areaSize = 40;

    void Start() override;
    void Update() override;

private:
    void GeneratePositions();

    std::vector<Ref<SceneObject>> _placedProps;
    std::vector<Vec2> _originalPositions;
};

} // namespace Game
