#pragma once

#include "data/rendering/RenderingManager.h"

namespace Game {

// Keeps an upright sprite turned to the stage's view angle. Sprites always face the camera, so of the three angles only
// the one about z is left to apply.
class AutoTransform final : public Component {
public:
    void Awake() override {
        RenderingManager::AngleRotationChanged.Subscribe(this, &AutoTransform::Turn);
        if (const RenderingManager* rendering = RenderingManager::Instance())
            Turn(rendering->angleRotation25D);
    }

private:
    void Turn(Vec3 eulerAngles) { Host().SetRotation(eulerAngles.z); }
};

} // namespace Game
