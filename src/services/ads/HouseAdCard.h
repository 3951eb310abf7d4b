#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// What the built-in ad service shows: a card that counts down, then closes itself and earns the reward. Closing it
// early earns nothing, and time in the background does not count. Kept across scenes.
class HouseAdCard : public Component {
public:
    static constexpr float Duration = 5; // seconds

    Ref<SceneObject> card;
    Ref<Slider> progress;
    Ref<TextLabel> countdownText;
    Ref<Button> closeButton;

    void Awake() override;

private:
    Routine Show();
    void Close(bool wasWatchedToEnd);
};

} // namespace Game
