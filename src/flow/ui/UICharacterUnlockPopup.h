#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include <string>

namespace Game {

// Introduces the companion to a new player: a portrait and two lines, one after the other. It holds the game while it
// shows and closes by itself.
class UICharacterUnlockPopup : public Component {
public:
    Ref<Image> _portrait;
    Ref<SceneObject> _text1, _text2;
    std::string _scaleSound;

    void OnContinue();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Seconds after the popup is shown.
    struct Timings {
        float firstText, secondText, end;
    };
    static constexpr Timings Normal{1, 3, 5}, Quick{0.5f, 1.5f, 5};

    Routine Introduce(Timings timings);
    void StartScalingAnimation();
};

} // namespace Game
