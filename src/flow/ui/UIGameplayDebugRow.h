#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// The HUD's row of testers' buttons. It shows in developer builds, and while the debug options ask for it.
class UIGameplayDebugRow : public Component {
public:
    Ref<SceneObject> _debugButtonRoot;
    Ref<Button> _debugButton;    // opens the debug panel
    Ref<Button> _debugButton001; // acts as the loss and the return of focus, in turn
    Ref<Button> _debugButton002; // switches the test mode
    Ref<Button> _debugButtonTimeScaleInc, _debugButtonTimeScaleDec, _debugButtonTimeScaleRst;
    Ref<TextLabel> _debugButtonTimeScaleTxt;

    void Awake() override;

private:
    void ToggleFocus();
    void SetSpeed(float factor);

    bool _focus = true;
};

} // namespace Game
