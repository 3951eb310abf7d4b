#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Sits on the popup that announces the spire, and reports each showing and closing.
class SpireUnlockPanelAnalytics : public Component {
public:
    Ref<Button> _btnContinue;

    void Awake() override;
    void OnEnable() override;
    void OnContinue();
};

// The same for a popup that announces a stage.
class StageUnlockAnalytics : public Component {
public:
    Ref<Button> _btnContinue;
    int stage = 0; // its index

    void Awake() override;
    void OnEnable() override;
    void OnContinue();
};

} // namespace Game
