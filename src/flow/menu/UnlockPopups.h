#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/ui/UIState.h"

namespace Game {

// Opens the next announcement that the save holds, unless a popup is up. Each is shown once.
void ShowNextUnlockPopup();
bool IsMenuPopupUp();

// An announcement of something newly unlocked, which closes itself.
class UIUnlockPopup : public Component {
public:
    UIState _state;
    Ref<Button> _btnContinue;

    void Awake() override;
};

using UIStageUnlockPopup = UIUnlockPopup;
using UIFeatureUnlockPopup = UIUnlockPopup;

} // namespace Game
