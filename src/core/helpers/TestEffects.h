#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// A showcase for artists: each tap shows the next of its effects, alone, and names it.
class TestEffects : public Component {
public:
    // The one that started last.
    static inline Ref<TestEffects> Instance;

    Ref<TextLabel> UIText;
    std::vector<Ref<SceneObject>> effects;
    size_t index = 0; // of the next to show
    Ref<SceneObject> activeeffect;

    void Start() override { Instance = this; }
    void Update() override;
};

} // namespace Game
