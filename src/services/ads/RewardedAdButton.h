#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Makes the button on its object show a rewarded ad. The button is locked while none is loaded.
class RewardedAdButton : public Component {
public:
    void Awake() override;
    void Update() override;

protected:
    virtual void GetReward() = 0;

private:
    void OnButtonClicked();
    void Unregister();

    Ref<Button> _button;
};

// The same for a layout that supplies the reward itself.
class RewardedAdButtonWithEvent : public RewardedAdButton {
public:
    Event<> OnReward;

protected:
    void GetReward() override { OnReward.Invoke(); }
};

} // namespace Game
