#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Holds a new player's first run, and shows how to walk, until the joystick is first pressed.
class UITutorial_HowToMove : public Component {
public:
    Ref<SceneObject> _tutorialRoot;
    Ref<Joystick> _floatingJoystick;

    void Awake() override;
    void OnEnable() override;

private:
    Routine ShowAfterDelay();
    void UpdateDisplay();
    void OnGameStart();
    void OnJoystickPressed();
};

} // namespace Game
