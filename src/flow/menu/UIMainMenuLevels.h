#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// A plainer stage picker than the carousel: three fixed stages, of which only the unlocked can be reached, and a switch
// for the spire. A UIMainMenuTopBar beside it shows the balances.
class UIMainMenuLevels : public Component {
public:
    std::vector<Ref<Button>> _btnStart;
    Ref<Button> _btnHunt, _previous, _next, _btnSpire;
    Ref<SceneObject> _levelGroupRoot;
    float _transitionSmoothFactor = 0.5f; // about the seconds that a slide takes

    void OnClickPlay();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Select(int index);
    void Slide();
    void ToggleSpire();

    int _levelIndex = 1;
    float _currentVelocity = 0;
    bool _isSpireVisible = false;
};

} // namespace Game
