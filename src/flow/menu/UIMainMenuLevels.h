#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/ui/UIState.h"

namespace Game {

// A plainer stage picker than the carousel: three fixed stages, of which only the unlocked can be reached, and a switch
// that opens the spire over it and closes it again. A UIMainMenuTopBar beside it shows the balances.
class UIMainMenuLevels : public Component {
public:
    std::vector<Ref<Button>> _btnStart;
    Ref<Button> _btnHunt, _previous, _next, _btnSpire;
    Ref<Button> _btnSpireLock; // in the switch's place until the spire is unlocked
    UIState _gameSpireState;
    Ref<SceneObject> _levelGroupRoot;
    float _transitionSmoothFactor = 0.5f; // about the seconds that a slide takes

    void OnClickPlay();

    void Awake() override;
    void OnEnable() override;
    // The spire that it opened goes with it.
    void OnDisable() override;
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
