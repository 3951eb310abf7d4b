#pragma once

#include <memory>

#include "companion/graph/GraphSettings.h"
#include "core/Singleton.h"
#include "platform/Forward.h"

namespace Game {

// Shows the debug graph of the tracked series, redrawn every frame, for as long as `trackVariables` is on.
class AIManager : public Singleton<AIManager> {
public:
    // Set by the builder
    GraphSettings graphSettings;
    Ref<Image> rawImage;
    std::shared_ptr<const Texture> fontTexture;
    Ref<SceneObject> GraphUI;
    bool trackVariables = false;

    bool TrackVariables() const { return trackVariables; }

    void Start() override;
    void Update() override;
};

} // namespace Game
