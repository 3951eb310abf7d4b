#pragma once

#include <functional>

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// The progress bar on the loading cover. It holds the game paused while the game scene gets ready, then starts play.
class UILoading : public Component {
public:
    Ref<Slider> _loadingSlider;
    Ref<Button> _tapToStart;         // stays hidden: play starts by itself
    Ref<SceneObject> _failureNotice; // takes the bar's place when the game data cannot be loaded

    // `onStart` runs as play starts. The pause holds until FreePause.
    void LoadGameScene(std::function<void()> onStart);
    void OnClick_Start();
    void FreePause();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine LoadingBarCoroutine();
    void ShowFailure();

    std::function<void()> _extraOnClick;
};

} // namespace Game
