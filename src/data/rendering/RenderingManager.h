#pragma once

#include <string_view>

#include "core/Singleton.h"
#include "data/rendering/GameRenderSettings.h"
#include "platform/Forward.h"

namespace Game {

// Applies the stage's render settings to the game scene's camera, and to the vignette on or below its own object.
class RenderingManager : public Singleton<RenderingManager> {
public:
    // With the new tilt of upright sprites.
    static inline Event<Vec3> AngleRotationChanged;

    Vec3 angleRotation25D{};
    Ref<Camera> mainCamera;
    // The scene's own until the run's replace them.
    GameRenderSettings gameRenderSettings{.cameraPosition = {0, 0, -10}, .Volume3D = true, .ShadowIntensity = 1};

    void InitializeRenderingManager();
    void ApplyRenderSettings();
    float GetShadowStrength() const { return gameRenderSettings.ShadowIntensity; }

    // Reads the chosen stage's line of the camera tab. Throws when it is missing or unreadable.
    GameRenderSettings ParseCsvToGameRenderSettings(std::string_view csvData);
};

// Keeps the shadow strength of the light on its object in step with the settings. On the global light, a strength of
// 0 is what switches shadows off.
class AutoRenderParam : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Ref<Light2D> _lightLocal;
};

} // namespace Game
